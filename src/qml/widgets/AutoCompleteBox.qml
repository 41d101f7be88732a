import QtQuick
import QtQuick.Controls
import Lantern

// A text field with the auto-complete results under it; `box` is its AutoCompleteScript.
Column {
    id: root
    property var box: null
    property alias placeholderText: field.placeholderText
    spacing: 0

    TextField {
        id: field
        width: parent.width
        height: Theme.touch
        font.pixelSize: Theme.fontBody
        text: root.box ? root.box.text : ""
        onTextEdited: if (root.box) root.box.OnInputValueChanged(text)
    }
    Rectangle {
        width: parent.width
        height: root.box ? root.box.resultsHeight : 0
        visible: root.box !== null && root.box.results.length > 0
        color: Theme.surface
        border.color: Theme.line
        border.width: 2
        radius: Theme.radius
        Column {
            x: 8
            y: 8
            width: parent.width - 16
            spacing: 4
            Repeater {
                model: root.box ? root.box.results : []
                delegate: Rectangle {
                    width: parent.width
                    height: 110
                    radius: Theme.radius
                    color: area.pressed && !modelData.information ? Theme.surfaceRaised : "transparent"
                    Text {
                        anchors.fill: parent
                        anchors.leftMargin: Theme.pad
                        verticalAlignment: Text.AlignVCenter
                        text: modelData.text
                        color: modelData.information ? Theme.textDim : Theme.text
                        font.italic: modelData.information
                        elide: Text.ElideRight
                        font.pixelSize: Theme.fontBody
                    }
                    MouseArea { id: area; anchors.fill: parent; onClicked: modelData.clicked() }
                }
            }
        }
    }
}
