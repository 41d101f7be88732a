import QtQuick
import Lantern.Shell

// An icon with a name beside it and a small caption above the name ("Perk", "Team perk").
Item {
    id: item
    property string icon
    property string name
    property string caption
    implicitHeight: Math.max(80, texts.implicitHeight)
    implicitWidth: 300

    HeroIcon {
        id: image
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 80
        height: 80
        source: item.icon
        name: item.caption + ": " + item.name
    }
    Column {
        id: texts
        anchors.left: image.right
        anchors.leftMargin: Theme.gap
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        Text {
            width: parent.width
            text: item.caption
            color: Theme.textDim
            elide: Text.ElideRight
            font.pixelSize: Theme.fontCaption
            Accessible.ignored: true
        }
        Text {
            width: parent.width
            text: item.name
            textFormat: Text.PlainText
            color: Theme.text
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: Theme.fontSmall
        }
    }
}
