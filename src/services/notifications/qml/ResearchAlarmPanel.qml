import QtQuick
import Lantern.Shell
import Lantern.Notifications

// The research alarm: the research figures from the game, when the storage will be full, and
// the button that sets a notification for that moment; below, whether an alarm is set.
PanelPage {
    id: root
    required property ResearchAlarmScript controller
    title: "Research Alarm"
    mode: "pve"
    maxContentWidth: Theme.readableWidth

    Column {
        width: parent.width
        spacing: Theme.margin

        Text {
            width: parent.width
            text: "Enter the figures from the research screen of the game."
            color: Theme.textDim
            font.pixelSize: Theme.fontBody
            wrapMode: Text.WordWrap
        }
        Grid {
            id: fields
            width: parent.width
            columns: Theme.columns > 1 ? 2 : 1
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap
            readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns
            NumberField {
                width: fields.cellWidth
                label: "Research points per hour"
                value: root.controller.generationText
                onFinished: function(text) { root.controller.generationText = text; root.controller.inputChanged() }
            }
            NumberField {
                width: fields.cellWidth
                label: "Storage limit"
                value: root.controller.limitText
                onFinished: function(text) { root.controller.limitText = text; root.controller.inputChanged() }
            }
            NumberField {
                width: fields.cellWidth
                label: "Points in storage now"
                value: root.controller.uncollectedText
                onFinished: function(text) { root.controller.uncollectedText = text; root.controller.offsetChanged() }
            }
            NumberField {
                width: fields.cellWidth
                label: "Offset in hours (below 0 rings earlier)"
                decimals: true
                value: root.controller.offsetText
                onFinished: function(text) { root.controller.offsetText = text; root.controller.offsetChanged() }
            }
        }
        Rectangle {
            width: parent.width
            height: result.implicitHeight + 2 * Theme.margin
            radius: Theme.radius
            color: Theme.surface
            border.color: Theme.line
            border.width: 3
            Text {
                id: result
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                text: root.controller.resultText
                color: Theme.text
                font.pixelSize: Theme.fontBody
                font.bold: true
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
        LanternButton {
            width: parent.width
            text: "Set alarm"
            glyph: "check"
            enabled: root.controller.canSchedule
            onClicked: root.controller.scheduleNotif()
        }
        Text {
            width: parent.width
            text: root.controller.pendingText
            color: Theme.textDim
            font.pixelSize: Theme.fontBody
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
