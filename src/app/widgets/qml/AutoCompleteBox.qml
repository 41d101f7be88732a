import QtQuick
import QtQuick.Controls
import Lantern.Shell
import Lantern.Widgets

// A text field with the auto-complete results under it; `box` is its AutoCompleteScript.
Column {
    id: root
    required property AutoCompleteScript box
    property alias placeholderText: field.placeholderText
    // What assistive technology calls the field; the placeholder unless set.
    property string accessibleName: field.placeholderText
    spacing: 0

    TextField {
        id: field
        width: parent.width
        height: Theme.touch
        leftPadding: Theme.pad
        rightPadding: Theme.pad
        color: Theme.text
        placeholderTextColor: Theme.textDim
        verticalAlignment: TextInput.AlignVCenter
        // Framed like the app's other fields, so the box reads as one before anything is typed.
        background: Rectangle {
            radius: Theme.radius
            color: Theme.surface
            border.color: field.activeFocus ? Theme.accent : Theme.line
            border.width: field.activeFocus ? 5 : 3
        }
        font.pixelSize: Theme.fontBody
        text: root.box.text
        onTextEdited: root.box.OnInputValueChanged(text)
        Accessible.role: Accessible.EditableText
        Accessible.name: root.accessibleName
    }
    Rectangle {
        width: parent.width
        height: root.box.resultsHeight
        visible: root.box.results.length > 0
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
                model: root.box.results
                delegate: Rectangle {
                    id: result
                    required property AutoCompletePrefabScript modelData
                    width: parent.width
                    height: 110
                    radius: Theme.radius
                    color: area.pressed && !result.modelData.information ? Theme.surfaceRaised : "transparent"
                    Accessible.role: result.modelData.information ? Accessible.StaticText : Accessible.Button
                    Accessible.name: result.modelData.text
                    Accessible.onPressAction: result.modelData.clicked()
                    Text {
                        anchors.fill: parent
                        anchors.leftMargin: Theme.pad
                        verticalAlignment: Text.AlignVCenter
                        text: result.modelData.text
                        color: result.modelData.information ? Theme.textDim : Theme.text
                        font.italic: result.modelData.information
                        elide: Text.ElideRight
                        font.pixelSize: Theme.fontBody
                    }
                    MouseArea { id: area; anchors.fill: parent; onClicked: result.modelData.clicked() }
                }
            }
        }
    }
}
