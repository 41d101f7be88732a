import QtQuick
import QtQuick.Layouts
import Lantern.Heroes
import Lantern.Shell

// A class-perk or ability card: icon, name, description and its requirement line, with a
// button to the hero perks that relate to it when there are any.
HeroCardFrame {
    id: root
    required property TacticalBonusInfoScript card
    tappable: card.tappable
    accessibleName: card.title
    tint: card.normalBg ? Theme.surface : Theme.surfaceRaised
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
        }
        HeroRichText {
            Layout.fillWidth: true
            rich: root.card.text
        }
        HeroRichText {
            Layout.fillWidth: true
            rich: root.card.requirement
            color: Theme.textDim
            basePx: Theme.fontSmall
        }
        HeroButton {
            visible: root.card.relatedVisible
            Layout.fillWidth: false
            Layout.preferredWidth: 460
            text: "Related Perks"
            onClicked: root.card.ShowRelatedPerks()
        }
    }
}
