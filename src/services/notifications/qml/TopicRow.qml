import QtQuick
import QtQuick.Layouts
import Lantern.Notifications
import Lantern.Shell

// One topic: its shared icon, its caption and its switch. A change of the switch goes to the row,
// which subscribes or unsubscribes the topic.
Item {
    id: row
    required property TopicPrefabScript prefab
    implicitHeight: Math.max(Theme.touch, caption.implicitHeight + 2 * Theme.gap)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.pad
        anchors.rightMargin: Theme.pad
        spacing: Theme.gap * 2
        Image {
            Layout.preferredWidth: 96
            Layout.preferredHeight: 96
            source: row.prefab.icon
            sourceSize.width: 96
            sourceSize.height: 96
            fillMode: Image.PreserveAspectFit
            Accessible.ignored: true
        }
        Text {
            id: caption
            Layout.fillWidth: true
            text: row.prefab.title
            textFormat: Text.PlainText
            color: Theme.text
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            font.pixelSize: Theme.fontBody
        }
        TopicSwitch {
            objectName: "topicSwitch_" + row.prefab.topic
            name: row.prefab.title
            checked: row.prefab.on
            onToggled: row.prefab.on = checked
        }
    }
}
