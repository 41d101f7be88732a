import QtQuick
import QtQuick.Layouts
import Lantern.Heroes
import Lantern.Shell

// A team-perk card: icon, name, the icon of the ability it relates to and its description
// (with where it comes from, in the team-perk list).
HeroCardFrame {
    id: root
    required property TeamPerkInfoScript card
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
            rich: root.card.text
        }
    }
}
