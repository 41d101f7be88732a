import QtQuick
import QtQuick.Layouts
import Lantern

// The collapsible filter panel of one mission list: a bar that opens and closes it, and the
// toggle chips grouped under captions. Changes apply at the next refresh.
Rectangle {
    id: panel
    property var filter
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
                delegate: Loader {
                    sourceComponent: model.isCaption ? caption : chip
                    width: model.isCaption ? chips.width : item ? item.implicitWidth : 0
                    property string label: model.label
                    property string key: model.key
                    property bool checked: model.checked
                    property int row: index
                }
            }
        }
        Component {
            id: caption
            Text {
                text: parent ? parent.label : ""
                topPadding: Theme.gap
                color: Theme.textDim
                font.pixelSize: Theme.fontSmall
            }
        }
        Component {
            id: chip
            FilterChip {
                objectName: parent ? "filterChip_" + parent.key : ""
                text: parent ? parent.label : ""
                checked: parent ? parent.checked : false
                onToggled: on => panel.filter.toggles.toggle(parent.row, on)
            }
        }
    }
}
