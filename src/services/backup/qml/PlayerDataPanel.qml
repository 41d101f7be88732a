import QtQuick
import QtQuick.Controls
import Lantern.Backup
import Lantern.Shell

// My Data: the file to export to or import from, "Export my data" and "Import…", what the last
// step did, and the record of imports and undos with "Undo last import".
PanelPage {
    id: root
    required property PlayerDataScript controller
    title: "My Data"
    maxContentWidth: Theme.readableWidth

    Column {
        width: parent.width
        spacing: Theme.gap

        Text {
            width: parent.width
            text: "Your ticks, favourites, alarms, filters and settings in one file. An import merges it with what you have and shows what would change first."
            color: Theme.textDim
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontBody
        }
        Text {
            width: parent.width
            text: "File"
            color: Theme.text
            font.pixelSize: Theme.fontCaption
        }
        TextField {
            objectName: "playerDataPathField"
            width: parent.width
            height: Theme.touch
            font.pixelSize: Theme.fontBody
            color: Theme.text
            leftPadding: Theme.gap
            rightPadding: Theme.gap
            background: Rectangle {
                radius: Theme.radius
                color: Theme.surface
                border.color: Theme.line
                border.width: 2
            }
            text: root.controller.path
            onTextEdited: root.controller.path = text
            Accessible.role: Accessible.EditableText
            Accessible.name: "File to export to or import from"
        }
        Flow {
            width: parent.width
            spacing: Theme.gap
            readonly property real buttonWidth: width >= 2 * 460 + Theme.gap ? (width - Theme.gap) / 2 : width
            LanternButton {
                objectName: "exportDataButton"
                text: "Export my data"
                width: parent.buttonWidth
                onClicked: root.controller.exportData()
            }
            LanternButton {
                objectName: "importDataButton"
                text: "Import…"
                width: parent.buttonWidth
                onClicked: root.controller.previewImport()
            }
        }
        StatusView {
            width: parent.width
            visible: root.controller.statusText !== ""
            phase: root.controller.phase
            message: root.controller.statusText
        }
        Text {
            width: parent.width
            visible: root.controller.phase === "ready" && root.controller.statusText !== ""
            text: root.controller.statusText
            color: Theme.text
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontBody
        }

        Text {
            width: parent.width
            text: "Imports and undos"
            color: Theme.text
            font.bold: true
            font.pixelSize: Theme.fontTitle
        }
        Text {
            width: parent.width
            visible: root.controller.historyRows.length === 0
            text: "No imports yet."
            color: Theme.textDim
            font.pixelSize: Theme.fontBody
        }
        Repeater {
            model: root.controller.historyRows
            delegate: HistoryRowView {
                required property FamilyCountRow modelData
                width: parent ? parent.width : 0
                row: modelData
            }
        }
        LanternButton {
            objectName: "undoImportButton"
            width: parent.width
            visible: root.controller.canUndo
            text: "Undo last import"
            tint: Theme.surface
            onClicked: Shell.confirm.ask("Undo last import",
                                         "Every setting and tick the last import changed goes back to what it was before.",
                                         "Undo", () => root.controller.undoLastImport())
        }
    }
}
