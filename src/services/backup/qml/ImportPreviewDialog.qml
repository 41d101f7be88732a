import QtQuick
import Lantern.Backup
import Lantern.Shell

// The preview of an import: per family what would be added, changed, left as it is and what
// conflicts, the choice between merging and replacing and, for conflicting settings, between
// mine and the imported ones; nothing is written before "Import".
DialogFrame {
    id: root
    required property PlayerDataScript controller
    title: controller.previewTitle

    Column {
        width: root.bodyWidth
        spacing: Theme.gap

        Text {
            width: parent.width
            text: root.controller.previewSummary
            color: Theme.text
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontBody
        }
        Flow {
            width: parent.width
            spacing: Theme.gap
            visible: root.controller.hasSource
            ToggleChip {
                objectName: "mergeChoice"
                text: "Merge"
                checked: !root.controller.replace
                onToggleRequested: root.controller.replace = false
            }
            ToggleChip {
                objectName: "replaceChoice"
                text: "Replace"
                checked: root.controller.replace
                onToggleRequested: root.controller.replace = true
            }
        }
        Text {
            width: parent.width
            visible: root.controller.hasSource && root.controller.hasConflicts && !root.controller.replace
            text: "Settings that differ from yours:"
            color: Theme.textDim
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontCaption
        }
        Flow {
            width: parent.width
            spacing: Theme.gap
            visible: root.controller.hasSource && root.controller.hasConflicts && !root.controller.replace
            ToggleChip {
                objectName: "keepMineChoice"
                text: "Keep mine"
                checked: !root.controller.takeImported
                onToggleRequested: root.controller.takeImported = false
            }
            ToggleChip {
                objectName: "takeImportedChoice"
                text: "Take imported"
                checked: root.controller.takeImported
                onToggleRequested: root.controller.takeImported = true
            }
        }
        Repeater {
            model: root.controller.previewRows
            delegate: HistoryRowView {
                required property FamilyCountRow modelData
                width: parent ? parent.width : 0
                row: modelData
            }
        }
    }

    buttons: [
        LanternButton { objectName: "confirmImportButton"; width: root.buttonWidth; visible: root.controller.hasSource; text: "Import"; onClicked: root.controller.confirmImport() },
        LanternButton { objectName: "cancelImportButton"; width: root.buttonWidth; text: root.controller.hasSource ? "Cancel" : "Close"; onClicked: root.controller.cancelImport() }
    ]
}
