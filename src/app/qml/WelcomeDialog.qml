import QtQuick
import Lantern.Shell

// The first-run choice between the two modes.
DialogFrame {
    id: root
    panelState: Shell.mainMenu.welcomeDialog
    boxHeight: 1100

    Column {
        anchors.fill: parent
        anchors.margins: Theme.pad * 2
        spacing: Theme.pad * 1.5
        Text {
            width: parent.width
            text: "Welcome to Skarveld Lantern!"
            color: Theme.accent
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.family: Theme.displayFont
            font.pixelSize: Theme.fontTitle
        }
        Text {
            width: parent.width
            text: "Which mode of Skarveld do you play? You can switch at any time by tapping the title of the menu."
            color: Theme.text
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontBody
        }
        LanternButton { width: parent.width; text: "Save the World (PvE)"; tint: Qt.darker(Theme.pve, 2); onClicked: Shell.mainMenu.welcomePvE() }
        LanternButton { width: parent.width; text: "Battle Royale (PvP)"; tint: Qt.darker(Theme.pvp, 2); onClicked: Shell.mainMenu.welcomePvP() }
        LanternButton { width: parent.width; text: "I'm looking for the game"; onClicked: Shell.mainMenu.showOfficialMobile() }
    }
}
