import QtQuick
import Lantern.Missions
import Lantern.Shell

// The collapsible filter panel of one mission list: a bar that opens and closes it, and the
// toggle chips grouped under captions. It stands in the block above the list, so when open it
// pushes the list down instead of covering it. Changes apply at the next refresh.
Rectangle {
    id: panel
    required property MissionFilter filter
    implicitHeight: bar.height + body.height
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.line
    border.width: 3
    clip: true

    DisclosureBar {
        id: bar
        objectName: "filterExpand"
        width: parent.width
        text: panel.filter.title
        caption: "Changes apply at the next refresh"
        expanded: panel.filter.expanded
        onClicked: panel.filter.expandClicked()
    }

    Item {
        id: body
        objectName: "filterBody"
        readonly property real target: panel.filter.expanded ? chips.implicitHeight + Theme.margin : 0
        readonly property bool settled: height === target
        anchors.top: bar.bottom
        width: parent.width
        height: target
        clip: true
        visible: height > 0
        Behavior on height { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }

        Flow {
            id: chips
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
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
                    width: isCaption ? (parent ? parent.width : 0) : Math.min(chip.implicitWidth, parent ? parent.width : 0)
                    height: isCaption ? caption.implicitHeight : chip.implicitHeight

                    Text {
                        id: caption
                        width: parent.width
                        visible: toggle.isCaption
                        text: toggle.label
                        topPadding: Theme.gap
                        color: Theme.textDim
                        wrapMode: Text.WordWrap
                        font.pixelSize: Theme.fontCaption
                        font.bold: true
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    ToggleChip {
                        id: chip
                        width: parent.width
                        visible: !toggle.isCaption
                        objectName: toggle.isCaption ? "" : "filterChip_" + toggle.key
                        accent: Theme.pve
                        text: toggle.label
                        checked: toggle.checked
                        onToggleRequested: on => toggle.model.checked = on
                    }
                }
            }
        }
    }
}
