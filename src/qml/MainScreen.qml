import QtQuick
import Lantern

// The main screen: the mode menu, every registered feature panel above it, and the shared
// dialogs on top.
Item {
    id: mainScreen
    // Raised by each dialog as it opens, so the newest dialog is on top.
    property int dialogOrder: 100
    Component.onCompleted: app.mainScreenStarted()

    MainMenuView {
        anchors.fill: parent
        enabled: app.panels.mainMenuEnabled
    }

    Repeater {
        model: app.registry
        delegate: Loader {
            anchors.fill: parent
            source: model.view
            property var panelState: model.panel
            property var controller: model.controller
            onLoaded: {
                item.panelState = panelState
                if (item.hasOwnProperty("controller"))
                    item.controller = controller
            }
        }
    }

    WelcomeDialog { anchors.fill: parent }
    UpdateDialog { anchors.fill: parent }
    ImportantMessageDialog { anchors.fill: parent }
    InfoDialog { anchors.fill: parent; dialog: app.importantDialog }
    InfoDialog { anchors.fill: parent; dialog: app.infoDialog }
    Toast { anchors.fill: parent }
}
