import QtQuick
import QtQuick.Layouts
import Lantern.Missions
import Lantern.Shell

// The daily llama offer: title, description, price, purchase limit and when it ends.
Rectangle {
    id: box
    required property QELController controller
    implicitHeight: content.implicitHeight + 2 * Theme.pad
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.line
    border.width: 3

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.margins: Theme.pad
        spacing: Theme.pad

        Image {
            Layout.preferredWidth: 130
            Layout.preferredHeight: 130
            Layout.alignment: Qt.AlignTop
            source: box.controller.llamaIcon
            visible: source != ""
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 130
            sourceSize.height: 130
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6
            Text {
                objectName: "llamaTitle"
                Layout.fillWidth: true
                text: box.controller.llamaTitle
                textFormat: Text.PlainText
                color: Theme.accent
                font.family: Theme.displayFont
                font.pixelSize: Theme.fontBody
                font.bold: true
                elide: Text.ElideRight
            }
            Text {
                Layout.fillWidth: true
                text: box.controller.llamaDescription
                textFormat: Text.PlainText
                color: Theme.text
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: offer.implicitHeight
                Row {
                    id: offer
                    spacing: Theme.pad
                    Text { text: box.controller.llamaPrice; textFormat: Text.PlainText; color: Theme.pve; font.pixelSize: Theme.fontSmall; font.bold: true }
                    Text { text: box.controller.llamaLimit; textFormat: Text.PlainText; color: Theme.textDim; font.pixelSize: Theme.fontSmall }
                }
                Text {
                    anchors.left: offer.right
                    anchors.leftMargin: Theme.pad
                    anchors.right: parent.right
                    text: box.controller.llamaExpiry
                    textFormat: Text.PlainText
                    color: Theme.textDim
                    font.pixelSize: Theme.fontSmall
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideLeft
                }
            }
        }
    }
}
