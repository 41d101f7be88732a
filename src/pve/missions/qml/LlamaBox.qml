import QtQuick
import Lantern.Missions
import Lantern.Shell

// The daily llama offer: title, description, price, purchase limit and when it ends. The box is
// as high as what it holds; the offer's figures wrap onto another line when the row is narrow.
Rectangle {
    id: box
    required property QELController controller
    readonly property real iconSize: 130
    implicitHeight: Math.max(iconSize, texts.height) + 2 * Theme.margin
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.line
    border.width: 3

    Image {
        id: icon
        x: Theme.margin
        y: Theme.margin
        width: visible ? box.iconSize : 0
        height: box.iconSize
        source: box.controller.llamaIcon
        visible: source != ""
        fillMode: Image.PreserveAspectFit
        sourceSize.width: box.iconSize
        sourceSize.height: box.iconSize
    }
    Column {
        id: texts
        anchors.left: icon.right
        anchors.leftMargin: icon.visible ? Theme.margin : 0
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: Theme.margin
        spacing: 6
        Text {
            objectName: "llamaTitle"
            width: parent.width
            text: box.controller.llamaTitle
            textFormat: Text.PlainText
            color: Theme.accent
            wrapMode: Text.WordWrap
            font.family: Theme.displayFont
            font.pixelSize: Theme.fontBody
            font.bold: true
        }
        Text {
            width: parent.width
            visible: text !== ""
            text: box.controller.llamaDescription
            textFormat: Text.PlainText
            color: Theme.text
            font.pixelSize: Theme.fontCaption
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
        Flow {
            width: parent.width
            spacing: Theme.margin
            Text { text: box.controller.llamaPrice; textFormat: Text.PlainText; color: Theme.pveText; font.pixelSize: Theme.fontCaption; font.bold: true }
            Text { text: box.controller.llamaLimit; textFormat: Text.PlainText; color: Theme.textDim; font.pixelSize: Theme.fontCaption }
            Text {
                width: Math.min(implicitWidth, parent.width)
                text: box.controller.llamaExpiry
                textFormat: Text.PlainText
                color: Theme.textDim
                font.pixelSize: Theme.fontCaption
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            }
        }
    }
}
