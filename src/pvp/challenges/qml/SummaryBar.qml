import QtQuick
import QtQuick.Layouts
import Lantern.Shell
import Lantern.Challenges

// The battle pass in one line: done and total over every section; a tap lists what is left.
Rectangle {
    id: bar
    required property BPSummaryScript summary
    implicitHeight: Theme.touch + 2 * Theme.gap
    radius: Theme.radius
    color: area.pressed ? Theme.line : Theme.surfaceRaised
    border.color: bar.summary.complete ? "#5fc94b" : Theme.accent
    border.width: 3

    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: bar.summary.clicked()
    }
    Accessible.role: Accessible.Button
    Accessible.name: "All sections, " + bar.summary.countText + " done. Opens the remaining challenges"
    Accessible.onPressAction: bar.summary.clicked()

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.pad
        anchors.rightMargin: Theme.pad
        spacing: Theme.gap
        Text {
            Layout.fillWidth: true
            text: "All sections"
            color: Theme.text
            elide: Text.ElideRight
            font.pixelSize: Theme.fontBody
        }
        Text {
            text: (bar.summary.complete ? "\u2713 " : "") + bar.summary.countText
            color: bar.summary.complete ? "#5fc94b" : Theme.text
            font.pixelSize: Theme.fontBody + 8
            font.bold: true
        }
        Text {
            text: "Remaining \u203a"
            color: Theme.accent
            font.pixelSize: Theme.fontSmall
        }
    }
}
