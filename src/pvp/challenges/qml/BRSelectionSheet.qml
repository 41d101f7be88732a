import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lantern.Shell
import Lantern.Challenges

// The value sheet of a trackable entry with several parts: each part ticked on its own, "Mark
// all" and "Close". However it closes, the entry counts again.
DialogFrame {
    id: dialog
    required property BRMultiSelectionHandler controller
    readonly property BRMultiSelectionHandler c: controller
    boxHeight: Math.max(600, dialog.c.sheetHeight + 2 * Theme.touch + 200)

    ColumnLayout {
        width: dialog.bodyWidth
        height: dialog.bodyRoom
        spacing: Theme.gap

        Text {
            Layout.fillWidth: true
            text: RichText.html(dialog.c.title, Theme.fontTitle - 8)
            textFormat: Text.RichText
            color: Theme.text
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontTitle - 8
            Accessible.role: Accessible.Heading
            Accessible.name: RichText.plain(dialog.c.title)
        }

        ListView {
            id: lines
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: Theme.gap
            boundsBehavior: Flickable.StopAtBounds
            model: dialog.c.lines
            ScrollBar.vertical: ScrollBar { }
            delegate: Rectangle {
                id: line
                required property BRMultiSelectionPrefab modelData
                readonly property BRMultiSelectionPrefab value: line.modelData
                width: ListView.view.width
                implicitHeight: Math.max(Theme.touch, valueText.implicitHeight + 2 * Theme.gap)
                radius: Theme.radius
                color: lineArea.pressed ? Theme.surfaceRaised : Theme.background
                border.color: line.value.isDone ? "#5fc94b" : Theme.line
                border.width: 3
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.gap
                    anchors.rightMargin: Theme.gap
                    spacing: Theme.gap
                    TickBox {
                        checked: line.value.isDone
                        name: line.value.value
                        onTapped: line.value.Tapped()
                    }
                    Text {
                        id: valueText
                        Layout.fillWidth: true
                        text: RichText.html(line.value.text, Theme.fontBody)
                        textFormat: Text.RichText
                        color: Theme.text
                        wrapMode: Text.WordWrap
                        font.pixelSize: Theme.fontBody
                    }
                }
                MouseArea {
                    id: lineArea
                    anchors.fill: parent
                    z: -1
                    onClicked: line.value.Tapped()
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            LanternButton {
                objectName: "markAll"
                Layout.fillWidth: true
                text: "Mark all"
                tint: "#1f5d2e"
                onClicked: dialog.c.MarkAll()
                Accessible.role: Accessible.Button
                Accessible.name: "Mark all as done"
            }
            LanternButton {
                objectName: "closeSelection"
                Layout.fillWidth: true
                text: "Close"
                onClicked: dialog.c.CloseSelection()
                Accessible.role: Accessible.Button
                Accessible.name: "Close"
            }
        }
    }
}
