pragma ComponentBehavior: Bound
import QtQuick
import Lantern.Notifications
import Lantern.Shell

// One titled section of topics (llama, alerts, storms, group missions), shown once it has rows.
Rectangle {
    id: section
    required property string title
    required property TopicListModel topics
    visible: topics.count > 0
    implicitHeight: visible ? column.implicitHeight + 2 * Theme.pad : 0
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.line
    border.width: 3

    Column {
        id: column
        x: 0
        y: Theme.pad
        width: parent.width
        spacing: 4
        Text {
            x: Theme.pad
            width: parent.width - 2 * Theme.pad
            text: section.title
            color: Theme.accent
            font.family: Theme.displayFont
            font.pixelSize: Theme.fontTitle * 0.8
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Repeater {
            model: section.topics
            delegate: TopicRow {
                width: column.width
            }
        }
    }
}
