import QtQuick
import Lantern.Cosmetics
import Lantern.Shell

// One cosmetic card: the icon on its rarity's card, the name on a dark strip so it reads on any
// rarity, the price with its currency, the shop banner and the Lego and video badges (as words,
// not colours). A tap loads a waiting icon or opens the detail dialog.
Item {
    id: root
    required property PvPSalePrefabScript modelData
    width: modelData.cardWidth
    height: modelData.cardHeight
    visible: modelData.visible

    Accessible.role: Accessible.Button
    Accessible.name: modelData.title + (modelData.priceText !== "" ? ", " + modelData.priceText : "")
        + (modelData.bannerVisible ? ", " + modelData.bannerText : "")
        + (modelData.legoBadge ? ", with Lego style" : "") + (modelData.videoBadge ? ", has video" : "")
    Accessible.onPressAction: modelData.clicked()

    Image {
        anchors.fill: parent
        source: root.modelData.backgroundSource
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.Stretch
        asynchronous: true
    }
    Image {
        id: icon
        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 20
        height: width
        source: root.modelData.imageSource
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }
    Column {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 8
        spacing: 6
        CardBadge { visible: root.modelData.legoBadge; text: "LEGO" }
        CardBadge { visible: root.modelData.videoBadge; text: "\u25B6 Video" }
    }
    Rectangle {
        id: nameStrip
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 130
        color: "#cc0b101b"
        Text {
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 8
            height: 70
            text: root.modelData.title
            textFormat: Text.PlainText
            color: Theme.text
            font.family: Theme.displayFont
            font.pixelSize: Theme.fontSmall
            font.bold: true
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            lineHeight: 0.9
        }
        Row {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Image {
                visible: root.modelData.priceIconVisible
                width: 40
                height: 40
                source: root.modelData.priceIconSource
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectFit
            }
            Text {
                text: root.modelData.priceText
                textFormat: Text.PlainText
                color: Theme.accent
                font.pixelSize: Theme.fontSmall
                width: Math.min(implicitWidth, root.width - 70)
                elide: Text.ElideRight
            }
        }
    }
    Rectangle {
        visible: root.modelData.bannerVisible
        anchors.bottom: nameStrip.top
        anchors.bottomMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(banner.implicitWidth + 24, parent.width - 16)
        height: banner.implicitHeight + 8
        radius: 8
        color: Theme.accent
        Text {
            id: banner
            anchors.centerIn: parent
            width: parent.width - 16
            text: root.modelData.bannerText
            textFormat: Text.PlainText
            color: "#1b1b1b"
            font.pixelSize: 26
            font.bold: true
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: tap.pressed ? Theme.accent : Theme.line
        border.width: tap.pressed ? 6 : 2
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: root.modelData.clicked()
    }
}
