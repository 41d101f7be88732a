import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lantern.Cosmetics
import Lantern.Shell

// The item shop: the status line with refresh and share, when the shop was last loaded, and the
// shop's sections in their order, each a header and its cards.
PanelFrame {
    id: panel
    required property QELPvPSalesScript controller
    title: "Item Shop"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.pad
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                Text {
                    objectName: "shopStatus"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: panel.controller.statusText
                    textFormat: Text.PlainText
                    color: panel.controller.statusIsError ? Theme.error : Theme.text
                    font.pixelSize: Theme.fontSmall
                    wrapMode: Text.WrapAnywhere
                    maximumLineCount: 4
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "shopLastUpdate"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: panel.controller.lastUpdateText
                          + (panel.controller.shopDate !== "" ? "  \u00b7  Shop of " + panel.controller.shopDate : "")
                    textFormat: Text.PlainText
                    color: Theme.textDim
                    font.pixelSize: Theme.fontSmall
                    wrapMode: Text.WordWrap
                }
            }
            BusyIndicator {
                Layout.preferredWidth: 100
                Layout.preferredHeight: 100
                running: panel.controller.busy
                visible: running
                Accessible.name: "Loading the item shop"
            }
            LanternButton {
                objectName: "shopRefresh"
                Layout.preferredWidth: 240
                visible: panel.controller.refreshVisible
                text: panel.controller.statusIsError ? "\u21bb Retry" : "\u21bb Refresh"
                onClicked: panel.controller.refresh()
            }
            LanternButton {
                Layout.preferredWidth: 200
                visible: panel.controller.shareVisible
                text: "Share"
                onClicked: panel.controller.ShareShop()
            }
        }

        Flickable {
            id: scroller
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: groups.implicitHeight + Theme.pad
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}

            Column {
                id: groups
                width: scroller.width
                visible: panel.controller.contentVisible
                spacing: 24
                Repeater {
                    model: panel.controller.groups
                    delegate: ShopGroup {
                        required property SalesGroupPrefabScript modelData
                        width: parent ? parent.width : 0
                        group: modelData
                    }
                }
            }
            Text {
                anchors.centerIn: parent
                width: scroller.width - 2 * Theme.pad
                visible: !panel.controller.contentVisible && !panel.controller.busy
                         && !panel.controller.statusIsError
                text: "The shop has no items to show."
                color: Theme.textDim
                font.pixelSize: Theme.fontBody
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: visible ? hint.implicitHeight + 2 * Theme.gap : 0
            visible: panel.controller.secondaryVisible
            radius: Theme.radius
            color: Theme.surface
            border.color: Theme.line
            border.width: 3
            Text {
                id: hint
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.pad
                text: "Tap a card to see how often it was in the shop."
                color: Theme.textDim
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
