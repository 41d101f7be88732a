import QtQuick
import Lantern.Missions
import Lantern.Shell

// The collapsible filter panel of one mission list: a bar that opens and closes it, and the
// toggle chips grouped under captions. Changes apply at the next refresh.
Rectangle {
    id: panel
    required property MissionFilter filter
    implicitHeight: bar.height + body.height
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.line
    border.width: 3
    clip: true

    Item {
        id: bar
        width: parent.width
        height: 110
        Text {
            anchors.left: parent.left
            anchors.leftMargin: Theme.pad
            anchors.verticalCenter: parent.verticalCenter
            text: panel.filter.title
            color: Theme.text
            font.family: Theme.displayFont
            font.pixelSize: Theme.fontBody
        }
        Text {
            objectName: "filterExpand"
            anchors.right: parent.right
            anchors.rightMargin: Theme.pad
            anchors.verticalCenter: parent.verticalCenter
            text: panel.filter.showExpandIcon ? "\u25be" : "\u25b4"
            color: Theme.accent
            font.pixelSize: 64
        }
        MouseArea {
            anchors.fill: parent
            onClicked: panel.filter.expandClicked()
        }
    }

    Flickable {
        id: body
        objectName: "filterBody"
        readonly property bool settled: height === (panel.filter.expanded ? Math.min(contentHeight, 900) : 0)
        anchors.top: bar.bottom
        width: parent.width
        height: panel.filter.expanded ? Math.min(contentHeight, 900) : 0
        contentHeight: chips.implicitHeight + Theme.pad
        clip: true
        Behavior on height { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }

        Flow {
            id: chips
            x: Theme.pad
            width: parent.width - 2 * Theme.pad
            spacing: Theme.gap
            Repeater {
                model: panel.filter.toggles
                // A caption that starts a group, or a toggle chip; setting "checked" switches it.
                delegate: Item {
                    id: toggle
                    required property var model
                    required property string label
                    required property string key
                    required property bool checked
                    required property bool isCaption
                    width: isCaption ? parent.width : chip.implicitWidth
                    height: isCaption ? caption.implicitHeight : chip.implicitHeight

                    Text {
                        id: caption
                        width: parent.width
                        visible: toggle.isCaption
                        text: toggle.label
                        topPadding: Theme.gap
                        color: Theme.textDim
                        font.pixelSize: Theme.fontSmall
                    }
                    FilterChip {
                        id: chip
                        visible: !toggle.isCaption
                        objectName: toggle.isCaption ? "" : "filterChip_" + toggle.key
                        text: toggle.label
                        checked: toggle.checked
                        onToggled: on => toggle.model.checked = on
                    }
                }
            }
        }
    }
}
