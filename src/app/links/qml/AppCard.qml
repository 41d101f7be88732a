import QtQuick
import QtQuick.Templates as T
import Lantern.Shell
import Lantern.Links

// One app of the apps page: its icon, its name in its colour and its description; a tap opens
// its store page.
T.AbstractButton {
    id: control
    required property SocialAppCard card
    implicitHeight: Math.max(icon.height, texts.implicitHeight) + 2 * Theme.gap
    text: card ? RichText.plain(card.title) : ""
    enabled: card !== null && card.hasLink
    onClicked: card.Clicked()
    Accessible.role: Accessible.Button
    Accessible.name: text + (card ? ". " + card.description : "")
    Accessible.onPressAction: card.Clicked()

    background: Rectangle {
        radius: Theme.radius
        color: control.down ? Theme.surfaceRaised : Theme.surface
        border.color: Theme.line
        border.width: 2
    }
    Image {
        id: icon
        x: Theme.gap
        y: Theme.gap
        width: 200
        height: 200
        source: control.card ? control.card.iconSource : ""
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }
    Column {
        id: texts
        anchors.left: icon.right
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: Theme.gap
        spacing: Theme.gap / 2
        Text {
            width: parent.width
            text: control.card ? RichText.html(control.card.title, Theme.fontBody) : ""
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            color: Theme.text
            font.family: Theme.displayFont
            font.bold: true
            font.pixelSize: Theme.fontBody
        }
        Text {
            width: parent.width
            text: control.card ? control.card.description : ""
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.textDim
            font.pixelSize: Theme.fontCaption
        }
        Text {
            text: "Open store page"
            visible: control.enabled
            color: Theme.accent
            font.pixelSize: Theme.fontCaption
        }
    }
}
