import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lantern.Shell
import Lantern.Map

// The weapon comparison: two weapons side by side, chosen from pictures or from drop-downs, and
// the eleven statistics with both values, the signed difference, the verdict and bars.
PanelFrame {
    id: panel
    required property PvPWeaponListScript controller
    readonly property PvPWeaponListScript c: controller
    title: "Weapons"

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

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.pad
                WeaponSideCard {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    comparison: panel.c
                    side: panel.c.side1
                    first: true
                }
                WeaponSideCard {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    comparison: panel.c
                    side: panel.c.side2
                    first: false
                }
            }
            LanternButton {
                objectName: "selectorSwitch"
                Layout.fillWidth: true
                text: panel.c.imageSelector ? "Choose from lists instead" : "Choose from pictures instead"
                onClicked: panel.c.imageSelector ? panel.c.selectorModeDD() : panel.c.selectorModeImg()
                Accessible.role: Accessible.Button
                Accessible.name: text
            }
            Text {
                Layout.fillWidth: true
                text: panel.c.bothChosen ? "Weapon 2 against weapon 1 (\u2193 lower is better)"
                                         : (panel.c.loaded ? "Choose two weapons to compare them."
                                                           : "The weapon list arrives with the Battle Royale data.")
                color: Theme.textDim
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontSmall
            }
            Repeater {
                model: panel.c.stats
                delegate: StatRowDelegate {
                    Layout.fillWidth: true
                }
            }
        }
    }
}
