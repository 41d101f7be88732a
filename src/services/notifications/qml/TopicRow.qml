import QtQuick
import QtQuick.Layouts
import Lantern.Notifications
import Lantern.Shell

// One topic: its shared icon, its caption and its switch. A change of the switch goes to the row,
// which subscribes or unsubscribes the topic. Without a row (the test topic before a usable
// token) it shows nothing.
Item {
    id: row
    required property TopicPrefabScript prefab
    visible: prefab !== null
    implicitHeight: Math.max(Theme.touch, caption.implicitHeight + 2 * Theme.gap)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.pad
        anchors.rightMargin: Theme.pad
        spacing: Theme.gap * 2
        Image {
            Layout.preferredWidth: 96
            Layout.preferredHeight: 96
            source: row.prefab ? row.prefab.icon : ""
            sourceSize.width: 96
            sourceSize.height: 96
            fillMode: Image.PreserveAspectFit
            Accessible.ignored: true
        }
        Text {
            id: caption
            Layout.fillWidth: true
            text: row.prefab ? row.prefab.title : ""
            textFormat: Text.PlainText
            color: Theme.text
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            elide: Text.ElideRight
            font.pixelSize: Theme.fontBody
        }
        TopicSwitch {
            objectName: "topicSwitch_" + (row.prefab ? row.prefab.topic : "")
            name: row.prefab ? row.prefab.title : ""
            checked: row.prefab ? row.prefab.on : false
            onToggled: if (row.prefab) row.prefab.on = checked
        }
    }
}
