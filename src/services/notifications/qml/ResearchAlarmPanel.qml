import QtQuick
import Lantern.Notifications
import Lantern.Shell

PanelFrame {
    id: panel
    title: "Research Alarm"
    required property ResearchAlarmScript controller
}
