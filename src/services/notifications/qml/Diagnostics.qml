import QtQuick
import Lantern.Notifications
import Lantern.Shell

// The diagnostics area: whether the token looks usable, the test topic once it does, and the last
// subscription actions, oldest first.
Rectangle {
    id: box
    required property NotificationDebugScript debug
    implicitHeight: column.implicitHeight + 2 * Theme.pad
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.line
    border.width: 3

    Column {
        id: column
        y: Theme.pad
        width: parent.width
        spacing: Theme.gap
        Text {
            x: Theme.pad
            width: parent.width - 2 * Theme.pad
            text: "Diagnostics"
            color: Theme.accent
            font.family: Theme.displayFont
            font.pixelSize: Theme.fontTitle * 0.8
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "debugInfo"
            x: Theme.pad
            width: parent.width - 2 * Theme.pad
            visible: text !== ""
            text: box.debug.infoText
            textFormat: Text.PlainText
            color: Theme.text
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontSmall
        }
        TopicRow {
            objectName: "testTopicRow"
            width: parent.width
            prefab: box.debug.testTopic
        }
        Text {
            objectName: "debugLog"
            x: Theme.pad
            width: parent.width - 2 * Theme.pad
            text: box.debug.logText !== "" ? box.debug.logText : "No subscription changes in this run yet."
            textFormat: Text.PlainText
            color: Theme.textDim
            wrapMode: Text.WrapAnywhere
            font.family: "monospace"
            font.pixelSize: Theme.fontSmall
        }
    }
}
