import QtQuick
import Lantern.Shell

// The head of a perk card: its icon, its name and, when it relates to an ability, that
// ability's icon with a "Linked" caption.
Item {
    id: head
    property string title
    property string icon
    property string linkedIcon: ""
    property string linkedName: ""
    implicitHeight: Math.max(120, titleLabel.implicitHeight)

    HeroIcon {
        id: perkIcon
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 120
        height: 120
        source: head.icon
        name: head.title
    }
    Text {
        id: titleLabel
        anchors.left: perkIcon.right
        anchors.leftMargin: Theme.pad
        anchors.right: linked.visible ? linked.left : parent.right
        anchors.rightMargin: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        text: head.title
        textFormat: Text.PlainText
        color: Theme.text
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.family: Theme.displayFont
        font.pixelSize: Theme.fontTitle - 6
    }
    Column {
        id: linked
        visible: head.linkedIcon !== ""
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 140
        HeroIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 90
            height: 90
            source: head.linkedIcon
            name: "Linked ability: " + head.linkedName
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Linked"
            color: Theme.textDim
            elide: Text.ElideRight
            font.pixelSize: Theme.fontCaption
            Accessible.ignored: true
        }
    }
}
