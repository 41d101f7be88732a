import QtQuick
import Lantern.Missions
import Lantern.Shell

// The PvE mission panel: the daily llama, three tabs (alerts, storms, group missions), the status
// with the refresh control and the current tab's filter panel, then the list and the attribution
// footer. The whole page scrolls, so the block above the list scrolls away with it; on a wide
// canvas the block stands in a column of its own beside the list.
PanelPage {
    id: panel
    required property QELController controller
    readonly property QELController c: controller
    readonly property bool wide: Theme.columns >= 2
    title: "Mission Alerts"
    mode: "pve"
    showHelp: true
    onHelpClicked: controller.help()
    headerActions: IconButton {
        objectName: "missionRefresh"
        glyph: "refresh"
        text: "Refresh"
        onClicked: panel.c.refresh()
    }

    readonly property MissionListModel rows: c.currentTab === 1 ? c.storms : c.currentTab === 2 ? c.groups : c.alerts
    readonly property MissionFilter filter: c.currentTab === 1 ? c.stormFilter : c.currentTab === 2 ? c.groupFilter : c.alertFilter

    Item {
        width: parent.width
        height: panel.wide ? Math.max(block.height, list.height) : block.height + Theme.gap + list.height

        MissionHeaderBlock {
            id: block
            width: panel.wide ? Math.min(parent.width * 0.42, 1300) : parent.width
            controller: panel.c
            filter: panel.filter
        }
        MissionList {
            id: list
            x: panel.wide ? block.width + Theme.margin : 0
            y: panel.wide ? 0 : block.height + Theme.gap
            width: parent.width - x
            rows: panel.rows
            loading: panel.c.statusPhase === "loading" || panel.c.statusPhase === "retrying"
            linkText: panel.c.missionText
            linkActive: panel.c.hasLink
            onLinkClicked: panel.c.openLink()
        }
    }
}
