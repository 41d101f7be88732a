import QtQuick
import QtQuick.Controls
import Lantern.Cosmetics
import Lantern.Shell

// The video picker: one button per video of the item; a tap opens that video.
DialogFrame {
    id: dialog
    required property YoutubeRepoScript controller
    boxHeight: Math.max(controller.pickerHeight, 400)

    Text {
        id: heading
        anchors.top: parent.top
        anchors.topMargin: Theme.pad
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Choose a video"
        color: Theme.text
        font.family: Theme.displayFont
        font.pixelSize: Theme.fontTitle
    }
    Flickable {
        anchors.top: heading.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.pad
        contentHeight: buttons.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}
        Column {
            id: buttons
            width: parent.width
            spacing: 10
            Repeater {
                model: dialog.controller.pickerButtons
                delegate: LanternButton {
                    required property YoutubeLinkButtonScript modelData
                    width: parent ? parent.width : 0
                    text: "\u25B6 " + modelData.title
                    Accessible.name: "Watch " + modelData.title
                    onClicked: modelData.Clicked()
                }
            }
            Text {
                width: buttons.width
                visible: dialog.controller.pickerButtons.length === 0
                text: "No videos for this item."
                color: Theme.textDim
                font.pixelSize: Theme.fontBody
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
