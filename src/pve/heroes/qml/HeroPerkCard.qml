import QtQuick
import QtQuick.Layouts
import Lantern.Heroes
import Lantern.Shell

// A hero-perk card: the perk's icon and name with the icon of the ability it relates to, its
// standard effect and, highlighted, its effect when the hero is the commander.
HeroCardFrame {
    id: root
    required property AbilityInfoScript card
    tappable: card.tappable
    accessibleName: card.title
    onTapped: card.clicked()
    implicitHeight: column.implicitHeight + 2 * Theme.pad

    ColumnLayout {
        id: column
        width: parent.width
        spacing: Theme.gap
        HeroCardHeading {
            Layout.fillWidth: true
            title: root.card.title
            icon: root.card.icon
            linkedIcon: root.card.linkedIcon
            linkedName: root.card.linkedName
        }
        HeroRichText {
            Layout.fillWidth: true
            rich: root.card.standardText
        }
        HeroRichText {
            Layout.fillWidth: true
            rich: root.card.commanderText
            label: "Commander: "
        }
    }
}
