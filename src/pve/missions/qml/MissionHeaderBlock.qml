import QtQuick
import Lantern.Missions
import Lantern.Shell

// What stands above the mission list: the daily llama, the three tabs with their counts, the
// status line with the refresh control, and the current tab's filter panel.
Column {
    id: block
    required property QELController controller
    required property MissionFilter filter
    spacing: Theme.gap

    LlamaBox {
        width: parent.width
        controller: block.controller
    }

    // The three tabs, each a third of the width; a count reads "loading" while a fetch runs,
    // not a misleading "(0)".
    Row {
        id: tabs
        objectName: "missionTabs"
        width: parent.width
        readonly property bool loading: block.controller.statusPhase === "loading" || block.controller.statusPhase === "retrying"
        ModeTabButton {
            width: tabs.width / 3
            mode: "pve"
            checked: block.controller.currentTab === 0
            text: StatusFormat.countLabel("Alerts", block.controller.alerts.cardCount, tabs.loading && block.controller.alerts.cardCount === 0)
            onClicked: block.controller.currentTab = 0
        }
        ModeTabButton {
            width: tabs.width / 3
            mode: "pve"
            checked: block.controller.currentTab === 1
            text: StatusFormat.countLabel("Storms", block.controller.storms.cardCount, tabs.loading && block.controller.storms.cardCount === 0)
            onClicked: block.controller.currentTab = 1
        }
        ModeTabButton {
            width: tabs.width / 3
            mode: "pve"
            checked: block.controller.currentTab === 2
            text: StatusFormat.countLabel("Group", block.controller.groups.cardCount, tabs.loading && block.controller.groups.cardCount === 0)
            onClicked: block.controller.currentTab = 2
        }
    }

    StatusBar {
        width: parent.width
        controller: block.controller
    }

    MissionFilterPanel {
        width: parent.width
        filter: block.filter
    }
}
