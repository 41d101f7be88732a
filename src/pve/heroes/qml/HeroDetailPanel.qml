import QtQuick
import QtQuick.Layouts
import Lantern.Heroes
import Lantern.Shell

// A hero's detail panel: portrait, class and source with the status strip, the class perks and
// the hero's abilities, then its hero perk and its team perk.
PanelPage {
    id: panel
    required property SubClassInfoPanelScript controller
    title: controller.title
    mode: "pve"

    HeroPanelBody {
        width: parent.width
        flickable: panel.flickable
        panelScript: panel.controller
        emptyText: ""
        header: ColumnLayout {
            width: parent.width
            spacing: Theme.gap
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.pad
                HeroIcon {
                    Layout.preferredWidth: 320
                    Layout.preferredHeight: 320
                    Layout.alignment: Qt.AlignTop
                    source: panel.controller.portrait
                    name: panel.controller.title
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: Theme.gap
                    HeroRichText {
                        Layout.fillWidth: true
                        rich: panel.controller.description
                    }
                    HeroStatusStrip {
                        Layout.fillWidth: true
                        bar: panel.controller.statusBar
                    }
                    HeroTicksLegend { Layout.fillWidth: true }
                }
            }
            HeroSectionTitle {
                Layout.fillWidth: true
                text: "Class Perks and Abilities"
            }
        }
        footer: ColumnLayout {
            width: parent.width
            spacing: Theme.gap
            HeroSectionTitle {
                Layout.fillWidth: true
                Layout.topMargin: Theme.gap
                visible: panel.controller.heroPerkVisible
                text: "Hero Perk"
            }
            HeroPerkCard {
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                visible: panel.controller.heroPerkVisible
                card: panel.controller.heroPerkCard
            }
            HeroSectionTitle {
                Layout.fillWidth: true
                Layout.topMargin: Theme.gap
                visible: panel.controller.teamPerkVisible
                text: "Team Perk"
            }
            TeamPerkCard {
                Layout.fillWidth: true
                Layout.preferredHeight: implicitHeight
                visible: panel.controller.teamPerkVisible
                card: panel.controller.teamPerkCard
            }
        }
    }
}
