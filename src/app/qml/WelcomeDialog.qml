import QtQuick
import Lantern.Shell

// The first-run choice between the two modes.
DialogFrame {
    id: root
    panelState: Shell.mainMenu.welcomeDialog
    title: "Welcome to Skarveld Lantern!"

    Text {
        width: root.bodyWidth
        text: "Which mode of Skarveld do you play? You can switch at any time by tapping the title of the menu."
        color: Theme.text
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontBody
    }

    buttons: [
        LanternButton { width: root.buttonWidth; text: "Save the World (PvE)"; tint: Theme.pveBar; onClicked: Shell.mainMenu.welcomePvE() },
        LanternButton { width: root.buttonWidth; text: "Battle Royale (PvP)"; tint: Theme.pvpBar; onClicked: Shell.mainMenu.welcomePvP() },
        LanternButton { width: root.buttonWidth; text: "I'm looking for the game"; onClicked: Shell.mainMenu.showOfficialMobile() }
    ]
}
