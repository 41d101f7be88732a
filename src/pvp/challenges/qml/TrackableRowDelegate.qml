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
    width: ListView.view ? ListView.view.width : implicitWidth
    Layout.fillWidth: true
    visible: root.row.shown
    implicitHeight: root.row.shown ? card.implicitHeight : 0

    Rectangle {
        id: card
        width: parent.width
        implicitHeight: Math.max(Theme.touch, body.implicitHeight) + 2 * Theme.gap
        radius: Theme.radius
        color: Theme.surface
        border.color: root.row.leaving ? Theme.accent : Theme.line
        border.width: 3

        TickBox {
            id: tick
            objectName: "trackableTick"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: Theme.gap
            visible: !root.row.hasValues
            checked: root.row.isDone
            name: root.row.title + (root.row.isDone ? ", done" : ", not done")
            onTapped: root.row.Tapped()
        }
        Rectangle {
            id: countButton
            objectName: "valuesButton"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: Theme.gap
            visible: root.row.hasValues
            width: Theme.touch + 40
            height: Theme.touch
            radius: Theme.radius
            color: countArea.pressed ? Theme.line : (root.row.isDone ? "#1f5d2e" : Theme.background)
            border.color: root.row.isDone ? "#5fc94b" : Theme.line
            border.width: 5
            Text {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -10
                text: RichText.html((root.row.isDone ? "\u2713 " : "") + root.row.countText, Theme.fontBody)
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
            Accessible.name: root.row.title + ", " + root.row.doneCount + " of " + root.row.valueCount
                             + " done. Opens the list of its parts"
            Accessible.onPressAction: root.row.Tapped()
        }
        GuideButton {
            id: video
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.gap
            width: root.row.videoVisible ? Theme.touch : 0
            visible: root.row.videoVisible
            video: true
            name: "Video guide for " + root.row.title
            onTapped: root.row.OpenVideo()
        }
        Column {
            id: body
            anchors.left: root.row.hasValues ? countButton.right : tick.right
            anchors.right: video.left
            anchors.top: parent.top
            anchors.margins: Theme.gap
            spacing: 6
            Text {
                width: parent.width
                text: root.row.title
                color: Theme.text
                wrapMode: Text.WordWrap
                font.family: Theme.displayFont
                font.pixelSize: Theme.fontBody
            }
            Text {
                width: parent.width
                visible: text !== ""
                text: RichText.html(root.row.text, Theme.fontSmall)
                textFormat: Text.RichText
                color: Theme.textDim
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.fontSmall
            }
            LeavingBar {
                width: parent.width
                running: root.row.leaving
                duration: root.row.leaveDelayMs
            }
        }
    }
}
