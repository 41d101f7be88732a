import QtQuick
import Lantern.Shell

// The mode menu: the tappable mode title and the grid of the shown mode's features.
Rectangle {
    id: menu
    color: Theme.background
    readonly property MainMenuScript mainMenu: Shell.mainMenu

    Rectangle {
        id: titleBar
        width: parent.width
        height: 260
        color: Theme.surface
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 6; color: menu.mainMenu.pveMenu ? Theme.pve : Theme.pvp }

        Text {
            objectName: "modeTitle"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.pad
            horizontalAlignment: Text.AlignHCenter
            text: RichText.html(menu.mainMenu.title, 64)
            textFormat: Text.RichText
            font.family: Theme.displayFont
            font.pixelSize: 64
            color: Theme.text
        }
        MouseArea {
            objectName: "modeSwitch"
            anchors.fill: parent
            onClicked: menu.mainMenu.switchMenu()
        }
    }

    GridView {
        id: grid
        objectName: "menuGrid"
        anchors.top: titleBar.bottom
        anchors.topMargin: Theme.pad
        anchors.bottom: footer.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: 3 * cellWidth
        cellWidth: 340
        cellHeight: 320
        clip: true
        model: menu.mainMenu.entries
        delegate: MenuTile {
            required property int index
            width: (GridView.view as GridView).cellWidth - Theme.gap
            height: (GridView.view as GridView).cellHeight - Theme.gap
            accent: Shell.mainMenu.pveMenu ? Theme.pve : Theme.pvp
            onClicked: Shell.mainMenu.activate(index)
        }
    }

    Text {
        anchors.centerIn: grid
        visible: grid.count === 0
        text: "Nothing here yet"
        color: Theme.textDim
        font.pixelSize: Theme.fontBody
    }

    Text {
        id: footer
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: Theme.pad
        text: "Skarveld Lantern " + Shell.version
        color: Theme.textDim
        font.pixelSize: Theme.fontSmall
    }
}
