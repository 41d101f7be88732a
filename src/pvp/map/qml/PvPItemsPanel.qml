import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lantern.Shell
import Lantern.Map

// The item pager: the item's picture on its rarity card between its neighbours' pictures (which
// page there), its name, and its description (in red where it is vaulted).
PanelFrame {
    id: panel
    required property PvPItemListScript controller
    readonly property PvPItemListScript c: controller
    title: "Items"

    Flickable {
        id: page
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Theme.pad
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { }

        ColumnLayout {
            id: column
            x: Theme.pad
            y: Theme.pad
            width: page.width - 2 * Theme.pad
            spacing: Theme.gap

            Text {
                Layout.fillWidth: true
                visible: panel.c.itemCount === 0
                text: "The item list arrives with the Battle Royale data."
                color: Theme.textDim
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontBody
            }
            RowLayout {
                Layout.fillWidth: true
                visible: panel.c.itemCount > 0
                spacing: Theme.gap
                NeighbourButton {
                    Layout.alignment: Qt.AlignVCenter
                    shown: panel.c.prevVisible
                    icon: panel.c.prevIcon
                    card: panel.c.prevCard
                    name: panel.c.prevName
                    arrow: "\u2039"
                    onTapped: panel.c.prevItem()
                }
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(width, 460)
                    Image {
                        id: back
                        anchors.centerIn: parent
                        width: Math.min(parent.width, parent.height)
                        height: width
                        source: panel.c.card
                        sourceSize.width: width
                        sourceSize.height: height
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                    }
                    Image {
                        anchors.fill: back
                        anchors.margins: 24
                        source: panel.c.icon
                        sourceSize.width: width
                        sourceSize.height: height
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                    }
                    Accessible.role: Accessible.Graphic
                    Accessible.name: panel.c.title
                }
                NeighbourButton {
                    Layout.alignment: Qt.AlignVCenter
                    shown: panel.c.nextVisible
                    icon: panel.c.nextIcon
                    card: panel.c.nextCard
                    name: panel.c.nextName
                    arrow: "\u203a"
                    onTapped: panel.c.nextItem()
                }
            }
            Text {
                Layout.fillWidth: true
                visible: panel.c.itemCount > 0
                text: panel.c.title + (panel.c.vaulted ? "  (vaulted)" : "")
                color: Theme.text
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.displayFont
                font.pixelSize: Theme.fontTitle
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                Layout.fillWidth: true
                visible: panel.c.itemCount > 0
                text: (panel.c.itemIndex + 1) + " of " + panel.c.itemCount
                color: Theme.textDim
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontSmall
            }
            Rectangle {
                Layout.fillWidth: true
                visible: panel.c.itemCount > 0
                implicitHeight: Math.max(panel.c.descriptionHeight, description.implicitHeight + 2 * Theme.pad)
                radius: Theme.radius
                color: Theme.surface
                Text {
                    id: description
                    anchors.fill: parent
                    anchors.margins: Theme.pad
                    text: RichText.html(panel.c.description, Theme.fontBody)
                    textFormat: Text.RichText
                    color: Theme.text
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.fontBody
                }
            }
            LanternButton {
                objectName: "pickItem"
                Layout.fillWidth: true
                visible: panel.c.itemCount > 0
                text: "Choose from all items"
                onClicked: panel.c.pickItem()
                Accessible.role: Accessible.Button
                Accessible.name: "Choose from all items"
            }
        }
    }
}
