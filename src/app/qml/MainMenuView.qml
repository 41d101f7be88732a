import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Lantern.Shell

// The mode menu: the tappable mode title and the grid of the shown mode's features. The grid
// has as many columns as the canvas has room for (three on a phone in portrait) and scrolls.
Rectangle {
    id: menu
    color: Theme.background
    readonly property MainMenuScript mainMenu: Shell.mainMenu
    readonly property color accent: menu.mainMenu.pveMenu ? Theme.pve : Theme.pvp
    // Lines that the main screen places between the grid and the footer (each `width: parent.width`).
    property alias extras: extrasColumn.data

    T.AbstractButton {
        id: titleBar
        objectName: "modeSwitch"
        width: parent.width
        height: Math.max(260, modeTitle.implicitHeight + 2 * Theme.margin)
        text: RichText.plain(menu.mainMenu.title).replace("\n", " ")
        onClicked: menu.mainMenu.switchMenu()
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: menu.mainMenu.switchMenu()
        background: Rectangle {
            color: titleBar.down ? Theme.surface : Theme.titleBar
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 6; color: menu.accent }
        }
        Item {
            anchors.fill: parent
            Text {
                id: modeTitle
                objectName: "modeTitle"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                horizontalAlignment: Text.AlignHCenter
                text: RichText.html(menu.mainMenu.title, Theme.fontTitle * 1.15)
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                font.family: Theme.displayFont
                font.bold: true
                font.pixelSize: Theme.fontTitle * 1.15
                color: Theme.text
            }
        }
    }

    GridView {
        id: grid
        objectName: "menuGrid"
        readonly property int columns: Math.max(3, Math.floor((menu.width - 2 * Theme.margin) / 340))
        anchors.top: titleBar.bottom
        anchors.topMargin: Theme.gap
        anchors.bottom: extrasColumn.top
        anchors.bottomMargin: Theme.gap
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.margin - Theme.gap / 2
        anchors.rightMargin: Theme.margin - Theme.gap / 2
        cellWidth: width / columns
        cellHeight: 150 + Theme.margin + 2 * Theme.fontBody * 1.25 + 2 * Theme.fontCaption * 1.25 + Theme.gap * 2
        clip: true
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}
        model: menu.mainMenu.entries
        // A new mode's menu starts at its first row.
        onModelChanged: positionViewAtBeginning()
        onCountChanged: positionViewAtBeginning()
        delegate: Item {
            id: cell
            required property int index
            required property string title
            required property string subtitle
            required property string icon
            required property bool badge
            width: (GridView.view as GridView).cellWidth
            height: (GridView.view as GridView).cellHeight
            MenuTile {
                anchors.fill: parent
                anchors.margins: Theme.gap / 2
                title: cell.title
                subtitle: cell.subtitle
                picture: cell.icon
                badge: cell.badge
                accent: Shell.mainMenu.pveMenu ? Theme.pve : Theme.pvp
                onClicked: Shell.mainMenu.activate(cell.index)
            }
        }
    }

    Text {
        anchors.centerIn: grid
        visible: grid.count === 0
        text: "Nothing here yet"
        color: Theme.textDim
        font.pixelSize: Theme.fontBody
    }

    Column {
        id: extrasColumn
        objectName: "menuExtras"
        anchors.bottom: footer.top
        anchors.bottomMargin: Theme.gap
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        spacing: Theme.gap / 2
    }

    Text {
        id: footer
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottomMargin: Theme.gap
        text: "Skarveld Lantern " + Shell.version
        color: Theme.textDim
        font.pixelSize: Theme.fontCaption
    }
}
