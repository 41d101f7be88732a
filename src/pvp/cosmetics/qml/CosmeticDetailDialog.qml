import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lantern.Cosmetics
import Lantern.Images
import Lantern.Shell

// The cosmetic detail, as a full panel: the large picture (the Lego version in turn, when there
// is one), the name on the rarity's colour, banner, description, shop history, the video button
// and sharing with a choice of message.
PanelFrame {
    id: panel
    required property QuickImageDialogScript controller
    title: controller.title

    function reportSize() {
        if (controller)
            controller.setScreenSize(width, height)
    }
    onWidthChanged: reportSize()
    onHeightChanged: reportSize()
    onControllerChanged: reportSize()

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Theme.pad
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: column
            x: Theme.pad
            y: Theme.pad
            width: scroller.width - 2 * Theme.pad
            spacing: Theme.gap

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: picture.height
                Image {
                    anchors.fill: picture
                    source: panel.controller.backgroundSource
                    sourceSize.width: width
                    sourceSize.height: height
                    fillMode: Image.Stretch
                }
                Image {
                    id: picture
                    anchors.horizontalCenter: parent.horizontalCenter
                    // On a short (landscape) screen the picture leaves room for the name below it.
                    readonly property real aspect: panel.controller.imageWidth > 0
                                                   ? panel.controller.imageHeight / panel.controller.imageWidth : 1
                    readonly property real shownWidth: Math.min(panel.controller.imageWidth > 0
                                                                ? panel.controller.imageWidth : 750, parent.width,
                                                                scroller.height * 0.65 / aspect)
                    width: shownWidth
                    height: shownWidth * aspect
                    source: panel.controller.imageSource !== "" ? panel.controller.imageSource
                                                                  : Images.placeholder("loading")
                    fillMode: Image.PreserveAspectFit
                    Accessible.role: Accessible.Graphic
                    Accessible.name: panel.controller.title + (panel.controller.showingLego ? ", Lego style" : "")
                }
                CardBadge {
                    anchors.top: picture.top
                    anchors.right: picture.right
                    anchors.margins: Theme.gap
                    visible: panel.controller.showingLego
                    text: "LEGO"
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: name.implicitHeight + 2 * Theme.gap
                radius: Theme.radius
                color: panel.controller.titleColor
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 6
                    radius: Theme.radius
                    color: "#b30b101b"
                }
                Text {
                    id: name
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.pad
                    text: panel.controller.title
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.family: Theme.displayFont
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }

            Text {
                Layout.fillWidth: true
                visible: panel.controller.bannerVisible
                text: panel.controller.bannerText
                textFormat: Text.PlainText
                color: Theme.accent
                font.pixelSize: Theme.fontBody
                font.bold: true
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: description.implicitHeight + 2 * Theme.gap
                visible: panel.controller.descriptionVisible
                radius: Theme.radius
                color: Qt.darker(panel.controller.descriptionColor, 2.2)
                border.color: panel.controller.descriptionColor
                border.width: 4
                Text {
                    id: description
                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.pad
                    text: panel.controller.description
                    textFormat: Text.PlainText
                    color: Theme.text
                    font.pixelSize: Theme.fontBody
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }

            Text {
                objectName: "cosmeticHistory"
                Layout.fillWidth: true
                visible: panel.controller.historyVisible
                text: RichText.html(panel.controller.historyText, Theme.fontBody)
                textFormat: Text.RichText
                color: Theme.text
                font.pixelSize: Theme.fontBody
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }

            LanternButton {
                Layout.fillWidth: true
                visible: panel.controller.videoVisible
                text: "\u25B6 Watch video"
                onClicked: panel.controller.YoutubeClick()
            }

            ColumnLayout {
                Layout.fillWidth: true
                visible: panel.controller.shareVisible
                spacing: Theme.gap
                ComboBox {
                    id: message
                    Layout.fillWidth: true
                    Layout.preferredHeight: Theme.touch
                    model: panel.controller.shareOptions
                    currentIndex: panel.controller.selectedOption
                    onActivated: index => panel.controller.selectedOption = index
                    font.pixelSize: Theme.fontBody
                    Accessible.role: Accessible.ComboBox
                    Accessible.name: "Share message: " + currentText
                    background: Rectangle {
                        radius: Theme.radius
                        color: Theme.surface
                        border.color: Theme.line
                        border.width: 3
                    }
                    indicator: Text {
                        x: message.width - width - Theme.pad
                        anchors.verticalCenter: parent.verticalCenter
                        text: "\u25BC"
                        color: Theme.text
                        font.pixelSize: Theme.fontBody
                    }
                }
                LanternButton {
                    Layout.fillWidth: true
                    text: "Share"
                    onClicked: panel.controller.Share()
                }
            }

            LanternButton {
                Layout.fillWidth: true
                text: "Close"
                onClicked: panel.controller.CloseDialog()
            }
        }
    }
}
