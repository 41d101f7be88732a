import QtQuick
import QtQuick.Layouts
import Lantern.Shell
import Lantern.Map

// One row of the map's filter list: a layer (or the grid) with its icon and "Shown"/"Hidden";
// a tap shows or hides it.
Rectangle {
    id: row
    required property MapMarkerFilterSettings modelData
    readonly property MapMarkerFilterSettings filter: modelData
    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: Math.max(Theme.touch, label.implicitHeight + 2 * Theme.gap)
    radius: Theme.radius
    color: area.pressed ? Theme.surfaceRaised : Theme.surface
    border.color: row.filter.active ? Theme.accent : Theme.line
    border.width: 3

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: row.filter.Clicked()
    }
    Accessible.role: Accessible.CheckBox
    Accessible.name: row.filter.title
    Accessible.checkable: true
    Accessible.checked: row.filter.active
    Accessible.onPressAction: row.filter.Clicked()
    Accessible.onToggleAction: row.filter.Clicked()

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        spacing: Theme.gap
        Item {
            Layout.preferredWidth: 96
            Layout.preferredHeight: 96
            Image {
                anchors.fill: parent
                visible: !row.filter.isGrid
                source: row.filter.icon
                opacity: row.filter.opacity
                sourceSize.width: 96
                sourceSize.height: 96
                fillMode: Image.PreserveAspectFit
            }
            Text {
                anchors.centerIn: parent
                visible: row.filter.isGrid
                text: "#"
                color: Theme.text
                opacity: row.filter.opacity
                font.pixelSize: 80
                font.bold: true
            }
        }
        Text {
            id: label
            Layout.fillWidth: true
            text: row.filter.title
            color: Theme.text
            opacity: row.filter.opacity
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontSmall + 2
        }
        Text {
            text: row.filter.active ? "\u2713 Shown" : "Hidden"
            color: row.filter.active ? Theme.accent : Theme.textDim
            font.pixelSize: Theme.fontSmall
            font.bold: row.filter.active
        }
    }
}
