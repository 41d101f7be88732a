import QtQuick
import Lantern.Shell
import Lantern.Stats

// The Save the World profile search: the name search, its state, then the profile's rows with
// their icons; the uncollected research can go straight into the research alarm.
PanelPage {
    id: root
    required property QELPvESearchScript controller
    title: "Profile Search"
    mode: "pve"
    showHelp: true
    onHelpClicked: controller.help()

    Column {
        width: parent.width
        spacing: Theme.gap

        NameSearchBar {
            width: parent.width
            search: root.controller
        }
        StatusView {
            width: parent.width
            phase: root.controller.phase
            message: root.controller.statusText
            age: root.controller.loadedAt !== "" ? "Loaded at " + root.controller.loadedAt : ""
        }
        HintText {
            width: parent.width
            visible: root.controller.profileHintVisible
            text: "Check the spelling of the name as it shows in the game."
        }
        HintText {
            width: parent.width
            visible: root.controller.errorHintVisible
            text: "The statistics service did not answer. Check the connection and search again."
        }
        Text {
            width: parent.width
            visible: root.controller.profileVisible
            text: root.controller.lastSearch
            color: Theme.text
            font.family: Theme.displayFont
            font.bold: true
            font.pixelSize: Theme.fontTitle
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        // Near the top, so it is reached without scrolling past every row.
        LanternButton {
            visible: root.controller.profileVisible && root.controller.uncollectedResearch !== ""
            text: "Set research alarm"
            glyph: "next"
            onClicked: root.controller.openResearchAlarm()
        }
        Repeater {
            model: root.controller.profileVisible ? root.controller.rows : null
            delegate: ProfileRow {
                width: parent ? parent.width : 0
            }
        }
    }
}
