import QtQuick
import Lantern.Shell
import Lantern.Stats

// The PvP stats search: the name search, the state of the last search, the mode buttons and the
// player's stats: wins, win rate and K/D large at the top, every other figure in a row below.
PanelPage {
    id: root
    required property QELPvPSearchScript controller
    title: "Stats Search"
    mode: "pvp"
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
            message: root.controller.phase === "retrying" ? "" : root.controller.statusText
            retryText: root.controller.phase === "retrying" ? root.controller.statusText : ""
            age: root.controller.loadedAt !== "" ? "Loaded at " + root.controller.loadedAt : ""
        }
        HintText {
            width: parent.width
            visible: root.controller.profileHintVisible
            text: "Check the spelling of the name as it shows in the game. A profile whose stats are private cannot be found."
        }
        HintText {
            width: parent.width
            visible: root.controller.errorHintVisible
            text: "The statistics service did not answer. Check the connection and search again."
        }
        ModeFilterBar {
            width: parent.width
            visible: root.controller.filterVisible
            filter: root.controller.filter
        }
        StatsBlock {
            width: parent.width
            visible: root.controller.statsVisible
            stats: root.controller.stats
            player: root.controller.lastSearch
        }
        HintText {
            width: parent.width
            visible: root.controller.ltmNoteVisible
            text: "Limited-time modes count towards the totals but have no card of their own."
        }
        Flow {
            width: parent.width
            spacing: Theme.gap
            LanternButton {
                visible: root.controller.shareVisible
                text: "Share"
                onClicked: root.controller.Share()
            }
            LinkText {
                visible: root.controller.creditText !== ""
                active: root.controller.creditLinkVisible
                text: root.controller.creditText
                onClicked: root.controller.OpenUrl()
            }
        }
    }
}
