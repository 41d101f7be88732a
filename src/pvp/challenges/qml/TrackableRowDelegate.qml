import QtQuick
import QtQuick.Layouts
import Lantern.Shell
import Lantern.Challenges

// One trackable entry. A single entry has a tick; an entry of several values shows how many are
// done and opens the value sheet. A done row that is about to leave shows its undo window; a
// row that left collapses.
Item {
    id: root
    required property BRTrackableRowScript modelData
    readonly property BRTrackableRowScript row: modelData
    width: ListView.view ? ListView.view.width : 0
    visible: root.row.shown
    implicitHeight: root.row.shown ? card.implicitHeight + Theme.gap : 0

    Rectangle {
        id: card
        width: parent.width
        implicitHeight: Math.max(Theme.touch, body.implicitHeight) + 2 * Theme.gap
        radius: Theme.radius
        color: Theme.surface
        border.color: root.row.leaving ? Theme.accent : Theme.line
        border.width: 3

        RowLayout {
            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: Theme.gap

            TickBox {
                visible: !root.row.hasValues
                Layout.alignment: Qt.AlignTop
                checked: root.row.isDone
                name: root.row.title + (root.row.isDone ? ", done" : ", not done")
                onTapped: root.row.Tapped()
            }
            Rectangle {
                id: countButton
                visible: root.row.hasValues
                Layout.alignment: Qt.AlignTop
                implicitWidth: Theme.touch + 40
                implicitHeight: Theme.touch
                radius: Theme.radius
                color: countArea.pressed ? Theme.line : (root.row.isDone ? "#1f5d2e" : Theme.background)
                border.color: root.row.isDone ? "#5fc94b" : Theme.line
                border.width: 5
                Text {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -10
                    text: RichText.html((root.row.isDone ? "\u2713 " : "") + root.row.countText,
                                        Theme.fontBody)
                    textFormat: Text.RichText
                    color: Theme.text
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                }
                Text {
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 8
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Choose"
                    color: Theme.textDim
                    font.pixelSize: 24
                }
                MouseArea {
                    id: countArea
                    anchors.fill: parent
                    onClicked: root.row.Tapped()
                }
                Accessible.role: Accessible.Button
                Accessible.name: root.row.title + ", " + root.row.doneCount + " of " + root.row.valueCount + " done. Opens the list of its parts"
                Accessible.onPressAction: root.row.Tapped()
            }
            ColumnLayout {
                id: body
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 6
                Text {
                    Layout.fillWidth: true
                    text: root.row.title
                    color: Theme.text
                    wrapMode: Text.WordWrap
                    font.family: Theme.displayFont
                    font.pixelSize: Theme.fontBody
                }
                Text {
                    Layout.fillWidth: true
                    text: RichText.html(root.row.text, Theme.fontSmall)
                    textFormat: Text.RichText
                    color: Theme.textDim
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.fontSmall
                }
                LeavingBar {
                    Layout.fillWidth: true
                    running: root.row.leaving
                    duration: root.row.leaveDelayMs
                }
            }
            GuideButton {
                visible: root.row.videoVisible
                Layout.alignment: Qt.AlignTop
                video: true
                name: "Video guide for " + root.row.title
                onTapped: root.row.OpenVideo()
            }
        }
    }
}
