import QtQuick
import QtQuick.Controls.Material
import Lantern.Shell
import Lantern.Ads
import Lantern.Links

// The main screen: the mode menu, a place for every registered feature panel above it, and the
// shared dialogs on top. A panel's view is made when the panel first opens, with its panel and
// controller as its required properties, and kept from then on.
Item {
    id: mainScreen
    // The controls style's colours for everything on the main screen (panels, dialogs and the
    // pop-ups they open); the loading screen draws no controls.
    Material.theme: Material.Dark
    Material.accent: Theme.accent
    Component.onCompleted: Shell.mainScreenStarted()

    MainMenuView {
        objectName: "mainMenu"
        anchors.fill: parent
        enabled: Shell.panels.mainMenuEnabled
        // The engagement strip and the ad line: one above the other, side by side in landscape.
        extras: [
            Grid {
                id: extraLines
                readonly property real cellWidth: Theme.landscape ? (width - columnSpacing) / 2 : width
                width: parent ? parent.width : 0
                columns: Theme.landscape ? 2 : 1
                columnSpacing: Theme.margin
                rowSpacing: Theme.gap / 2
                EngagementBar { width: extraLines.cellWidth }
                NextAdBar { width: extraLines.cellWidth }
            }
        ]
    }

    Repeater {
        model: Shell.registry
        delegate: Loader {
            required property string name
            required property url view
            required property var properties
            required property Panel panel
            objectName: "panelView_" + name
            anchors.fill: parent
            active: panel.viewWanted
            Component.onCompleted: {
                // The view that is made on the first opening plays that opening.
                panel.animated = true
                setSource(view, properties)
            }
        }
    }

    WelcomeDialog { anchors.fill: parent }
    UpdateDialog { anchors.fill: parent }
    ImportantMessageDialog { anchors.fill: parent }
    InfoDialog { anchors.fill: parent; dialog: Shell.importantDialog }
    InfoDialog { anchors.fill: parent; dialog: Shell.infoDialog }
    ConfirmDialog { anchors.fill: parent }
    AdDialog { anchors.fill: parent }
    ShareAlertDialog { anchors.fill: parent }
    ReviewQuestionDialog { anchors.fill: parent }
    DemoAdView { anchors.fill: parent }
    Toast { anchors.fill: parent }
}
