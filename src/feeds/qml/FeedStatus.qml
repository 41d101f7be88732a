import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lantern.Shell

// The status line of a network list: what the last fetch did (an error stands out with a mark
// and in words, not by colour alone), how old the shown lists are, a busy mark while fetching and
// a retry button after a failure.
RowLayout {
    id: bar
    property string status
    property string updated
    property bool busy
    property bool failed
    signal retry()
    spacing: Theme.gap

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 4
        Text {
            objectName: "feedStatus"
            Layout.fillWidth: true
            visible: text !== ""
            text: (bar.failed ? "\u26a0 " : "") + bar.status
            textFormat: Text.PlainText
            color: bar.failed ? Theme.error : Theme.text
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 3
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            objectName: "feedAge"
            Layout.fillWidth: true
            visible: text !== ""
            text: bar.updated
            color: Theme.textDim
            font.pixelSize: Theme.fontSmall
        }
    }
    BusyIndicator {
        Layout.preferredWidth: 100
        Layout.preferredHeight: 100
        running: bar.busy
        visible: running
        Accessible.name: "Loading"
    }
    LanternButton {
        objectName: "feedRetry"
        Layout.preferredWidth: 300
        Layout.preferredHeight: Theme.touch
        visible: bar.failed && !bar.busy
        text: "\u21bb Try again"
        Accessible.role: Accessible.Button
        Accessible.name: "Try again"
        onClicked: bar.retry()
    }
}
