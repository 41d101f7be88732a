import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lantern.Missions
import Lantern.Shell

// The PvE mission panel: the daily llama, three tabs (alerts, storms, group missions) each with
// its filter panel and its list, the status line with the refresh control, and the attribution
// footer.
PanelFrame {
    id: panel
    required property QELController controller
    title: "Mission Alerts"
    showHelp: true
    onHelpClicked: controller.help()

    Item {
        id: page
        anchors.fill: parent
        readonly property QELController c: panel.controller

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.pad
            spacing: Theme.gap

            LlamaBox {
                Layout.fillWidth: true
                controller: page.c
            }

            TabBar {
                id: tabs
                objectName: "missionTabs"
                Layout.fillWidth: true
                currentIndex: page.c.currentTab
                onCurrentIndexChanged: page.c.currentTab = currentIndex
                background: Rectangle { color: Theme.surface; radius: Theme.radius }
                MissionTabButton { text: "Alerts (" + page.c.alerts.cardCount + ")" }
                MissionTabButton { text: "Storms (" + page.c.storms.cardCount + ")" }
                MissionTabButton { text: "Group (" + page.c.groups.cardCount + ")" }
            }

            StatusBar {
                Layout.fillWidth: true
                controller: page.c
            }

            StackLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: page.c.currentTab
                MissionList { rows: page.c.alerts; filter: page.c.alertFilter; busy: page.c.busy }
                MissionList { rows: page.c.storms; filter: page.c.stormFilter; busy: page.c.busy }
                MissionList { rows: page.c.groups; filter: page.c.groupFilter; busy: page.c.busy }
            }

            Text {
                objectName: "missionFooter"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: page.c.missionText
                color: page.c.hasLink ? Theme.pve : Theme.textDim
                font.underline: page.c.hasLink
                font.pixelSize: Theme.fontSmall
                elide: Text.ElideRight
                MouseArea {
                    anchors.fill: parent
                    enabled: page.c.hasLink
                    onClicked: page.c.openLink()
                }
            }
        }
    }
}
