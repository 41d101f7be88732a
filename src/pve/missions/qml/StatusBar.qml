import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lantern.Missions
import Lantern.Shell

// The status line of the mission lists (what the last fetch did, and the next backup try when
// one is waiting) with the refresh control.
RowLayout {
    id: bar
    required property QELController controller
    spacing: Theme.gap

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4
        Text {
            objectName: "missionStatus"
            Layout.fillWidth: true
            text: bar.controller.statusText
            textFormat: Text.PlainText
            color: bar.controller.statusIsError ? Theme.error : Theme.text
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 3
            elide: Text.ElideRight
        }
        Text {
            Layout.fillWidth: true
            visible: text !== ""
            text: bar.controller.retryText
            color: Theme.textDim
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.WordWrap
        }
    }
    BusyIndicator {
        Layout.preferredWidth: 100
        Layout.preferredHeight: 100
        running: bar.controller.busy
        visible: running
    }
    LanternButton {
        objectName: "missionRefresh"
        Layout.preferredWidth: 280
        Layout.preferredHeight: 120
        text: "\u21bb Refresh"
        onClicked: bar.controller.refresh()
    }
}
