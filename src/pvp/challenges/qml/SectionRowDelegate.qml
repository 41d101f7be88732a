import QtQuick
import QtQuick.Layouts
import Lantern.Shell
import Lantern.Challenges

// One battle-pass section: its name and done count (with a check mark when complete); a tap
// opens its checklist, the picture button its guide.
Rectangle {
    id: row
    required property BPInfoPrefabScript modelData
    readonly property BPInfoPrefabScript section: modelData
    width: ListView.view ? ListView.view.width : implicitWidth
    Layout.fillWidth: true
    implicitHeight: Math.max(Theme.touch + 2 * Theme.gap, content.implicitHeight + 2 * Theme.gap)
    radius: Theme.radius
    color: area.pressed ? Theme.surfaceRaised : Theme.surface
    border.color: row.section.complete ? "#5fc94b" : Theme.line
    border.width: 3

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: row.section.checkListClicked()
    }
    Accessible.role: Accessible.Button
    Accessible.name: row.section.title + ", " + row.section.countDone + " of " + row.section.totalCount
                     + " done" + (row.section.complete ? ", complete" : "") + ". Opens its checklist"
    Accessible.onPressAction: row.section.checkListClicked()

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: Theme.pad
        anchors.rightMargin: Theme.gap
        spacing: Theme.gap

        Text {
            Layout.fillWidth: true
            text: row.section.title
            color: Theme.text
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.family: Theme.displayFont
            font.pixelSize: Theme.fontBody + 4
        }
        Text {
            text: (row.section.complete ? "\u2713 " : "") + row.section.countText
            color: row.section.complete ? "#5fc94b" : Theme.text
            font.pixelSize: Theme.fontBody + 4
            font.bold: true
        }
        GuideButton {
            visible: row.section.guideVisible
            name: "Guide picture for " + row.section.title
            onTapped: row.section.clicked()
        }
        Text {
            text: "\u203a"
            color: Theme.textDim
            font.pixelSize: 80
        }
    }
}
