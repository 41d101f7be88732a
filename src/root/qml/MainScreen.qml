import QtQuick
import Lantern.Shell

// The main screen: the mode menu, every registered feature panel above it, and the shared
// dialogs on top. Each panel's view is created with its panel and controller as its required
// properties.
Item {
    id: mainScreen
    Component.onCompleted: Shell.mainScreenStarted()

    MainMenuView {
        anchors.fill: parent
        enabled: Shell.panels.mainMenuEnabled
    }

    Repeater {
        model: Shell.registry
        delegate: Loader {
            required property url view
            required property var properties
            anchors.fill: parent
            Component.onCompleted: setSource(view, properties)
        }
    }

    WelcomeDialog { anchors.fill: parent }
    UpdateDialog { anchors.fill: parent }
    ImportantMessageDialog { anchors.fill: parent }
    InfoDialog { anchors.fill: parent; dialog: Shell.importantDialog }
    InfoDialog { anchors.fill: parent; dialog: Shell.infoDialog }
    Toast { anchors.fill: parent }
}
