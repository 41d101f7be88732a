import QtQuick
import QtQuick.Controls
import Lantern.Shell
import Lantern.Map

// The body of a picture picker: the cells in rows of five, scrolling, and a Close button.
Item {
    id: body
    required property PvPPickerCells cells
    property string hint: ""
    signal closeClicked()

    Text {
        id: hintText
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.pad
        text: body.hint
        color: Theme.text
        wrapMode: Text.WordWrap
        font.family: Theme.displayFont
        font.pixelSize: Theme.fontBody
    }
    GridView {
        id: grid
        objectName: "pickerGrid"
        anchors.top: hintText.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: closeButton.top
        anchors.margins: Theme.gap
        clip: true
        cellWidth: width / 5
        cellHeight: Math.max(210, cellWidth + 40)
        boundsBehavior: Flickable.StopAtBounds
        model: body.cells
        ScrollBar.vertical: ScrollBar { }
        delegate: PickerCellDelegate { }
        Text {
            anchors.centerIn: parent
            visible: grid.count === 0
            text: "Nothing to pick yet."
            color: Theme.textDim
            font.pixelSize: Theme.fontBody
        }
    }
    LanternButton {
        id: closeButton
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.margins: Theme.gap
        text: "Close"
        onClicked: body.closeClicked()
        Accessible.role: Accessible.Button
        Accessible.name: "Close the picker"
    }
}
