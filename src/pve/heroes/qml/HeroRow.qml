import QtQuick
import QtQuick.Layouts
import Lantern.Heroes
import Lantern.Shell

// A hero row: portrait and name, its perk and team perk with their icons, the icons of its
// first three abilities, and its status strip. A tap opens the hero's detail panel.
HeroCardFrame {
    id: root
    objectName: "heroRow"
    required property HeroSubClassInfoScript card
    tappable: card.tappable
    accessibleName: card.title
    onTapped: card.clicked()
    implicitHeight: Math.max(portrait.height, column.implicitHeight) + 2 * Theme.pad

    HeroIcon {
        id: portrait
        anchors.left: parent.left
        anchors.top: parent.top
        width: 220
        height: 220
        source: root.card.icon
        name: root.card.title
    }
    ColumnLayout {
        id: column
        anchors.left: portrait.right
        anchors.leftMargin: Theme.pad
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: Theme.gap

        Text {
            Layout.fillWidth: true
            text: root.card.title
            textFormat: Text.PlainText
            color: Theme.text
            elide: Text.ElideRight
            font.family: Theme.displayFont
            font.pixelSize: Theme.fontTitle - 6
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            HeroNamedIcon {
                Layout.fillWidth: true
                Layout.preferredWidth: root.card.perkBoxWidth
                icon: root.card.perkIcon
                name: root.card.perkName
                caption: "Perk"
            }
            HeroNamedIcon {
                visible: root.card.teamPerkVisible
                Layout.fillWidth: true
                Layout.preferredWidth: root.card.perkBoxWidth
                icon: root.card.teamPerkIcon
                name: root.card.teamPerkName
                caption: "Team perk"
            }
        }
        Row {
            spacing: Theme.gap
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "Abilities"
                color: Theme.textDim
                font.pixelSize: Theme.fontSmall
            }
            Repeater {
                model: root.card.abilities
                delegate: HeroIcon {
                    required property var modelData
                    width: 80
                    height: 80
                    source: modelData.icon
                    name: modelData.name
                }
            }
        }
        HeroStatusStrip {
            Layout.fillWidth: true
            bar: root.card.statusBar
        }
    }
}
