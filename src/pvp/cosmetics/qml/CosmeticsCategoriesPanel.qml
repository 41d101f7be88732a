import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lantern.Cosmetics
import Lantern.Shell

// The cosmetics menu: one button per category, the two picture settings, and the credit of the
// item-shop data provider.
PanelFrame {
    id: panel
    required property CosmeticsListScript controller
    title: "Cosmetics"

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Theme.pad
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        ColumnLayout {
            id: column
            x: Theme.pad
            y: Theme.pad
            width: parent.width - 2 * Theme.pad
            spacing: Theme.gap

            Text {
                Layout.fillWidth: true
                text: panel.controller.catalogueCount + " cosmetics in the catalogue"
                color: Theme.textDim
                font.pixelSize: Theme.fontSmall
            }
            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: Theme.gap
                rowSpacing: Theme.gap
                Repeater {
                    model: panel.controller.categories
                    delegate: LanternButton {
                        required property CosmeticCategory modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        text: modelData.glyph + "  " + modelData.title
                        Accessible.name: modelData.title
                        onClicked: modelData.open()
                    }
                }
            }
            PictureSetting {
                Layout.fillWidth: true
                label: "Keep cosmetic pictures on the device"
                checked: panel.controller.useCache
                onToggled: on => panel.controller.cacheToggled(on)
            }
            PictureSetting {
                Layout.fillWidth: true
                label: "Load pictures without a tap"
                checked: panel.controller.autoLoad
                onToggled: on => panel.controller.autoLoadToggled(on)
            }
            LanternButton {
                Layout.fillWidth: true
                text: "Shop data by our item-shop provider \u2197"
                onClicked: panel.controller.openSKBRLink()
            }
        }
    }
}
