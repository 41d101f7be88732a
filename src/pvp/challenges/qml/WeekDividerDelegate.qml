import QtQuick
import QtQuick.Layouts
import Lantern.Shell
import Lantern.Challenges

// A section's heading in the remaining-challenges list, with its guide-picture button.
Item {
    id: root
    required property BPWeekDividerScript modelData
    readonly property BPWeekDividerScript divider: modelData
    width: ListView.view ? ListView.view.width : 0
    implicitHeight: Math.max(Theme.touch, title.implicitHeight) + Theme.gap

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: Theme.gap
        spacing: Theme.gap
        Text {
            id: title
            Layout.fillWidth: true
            text: root.divider.title
            color: Theme.accent
            wrapMode: Text.WordWrap
            font.family: Theme.displayFont
            font.pixelSize: Theme.fontBody + 8
            Accessible.role: Accessible.Heading
            Accessible.name: root.divider.title
        }
        GuideButton {
            visible: root.divider.guideVisible
            name: "Guide picture for " + root.divider.title
            onTapped: root.divider.clicked()
        }
    }
}
