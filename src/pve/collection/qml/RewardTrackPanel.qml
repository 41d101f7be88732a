pragma ComponentBehavior: Bound
import QtQuick
import Lantern.Shell
import Lantern.Collection

// A reward track: chips choose the block of 50 levels or days, then one row per level or day
// with its reward's picture, text and category on the reward's colour (named in words too).
PanelPage {
    id: root
    required property RewardTrackScript controller
    readonly property RewardTrackScript track: controller
    title: track.title
    mode: "pve"
    maxContentWidth: Theme.readableWidth

    Connections {
        target: root.track
        function onScrollToTop() { root.flickable.contentY = 0 }
    }

    Column {
        width: parent.width
        spacing: Theme.gap

        Flow {
            objectName: "pagePicker"
            width: parent.width
            spacing: Theme.gap
            Repeater {
                model: root.track.pageNames
                delegate: ToggleChip {
                    required property string modelData
                    required property int index
                    text: modelData
                    checked: root.track.page === index
                    onToggleRequested: root.track.dropDownChanged(index)
                }
            }
        }
        Text {
            width: parent.width
            visible: root.track.entryCount === 0
            text: "No rewards to show yet."
            color: Theme.textDim
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontBody
        }
        Repeater {
            model: root.track.rows
            delegate: Rectangle {
                id: row
                required property RewardRowScript modelData
                readonly property RewardRowScript r: modelData
                visible: r.shown
                width: parent ? parent.width : 0
                height: visible ? Math.max(Theme.touch, texts.implicitHeight + 2 * Theme.gap) : 0
                radius: Theme.radius
                color: Qt.darker(r.background, 1.8)
                border.color: r.background
                border.width: 3
                Accessible.role: Accessible.StaticText
                Accessible.name: r.numberText + ": " + r.reward
                Image {
                    id: icon
                    x: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.touch
                    height: Theme.touch
                    source: row.r.icon
                    sourceSize.width: width
                    sourceSize.height: height
                    visible: row.r.icon !== ""
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                }
                Column {
                    id: texts
                    anchors.left: icon.visible ? icon.right : parent.left
                    anchors.leftMargin: Theme.gap
                    anchors.right: number.left
                    anchors.rightMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        width: parent.width
                        text: row.r.reward
                        color: Theme.text
                        wrapMode: Text.WordWrap
                        font.pixelSize: Theme.fontBody
                        font.bold: true
                    }
                    Text {
                        width: parent.width
                        visible: text !== ""
                        text: row.r.rewardType + (row.r.rewardType !== "" && row.r.rarityName !== "" ? " · " : "") + row.r.rarityName
                        color: Theme.textDim
                        wrapMode: Text.WordWrap
                        font.pixelSize: Theme.fontCaption
                    }
                }
                Text {
                    id: number
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.r.numberText
                    color: Theme.text
                    font.family: Theme.displayFont
                    font.bold: true
                    font.pixelSize: Theme.fontCaption
                }
            }
        }
    }
}
