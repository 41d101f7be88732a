import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lantern.Cosmetics
import Lantern.Shell

// The search: a field that finds items by name, description or price as the player types, the
// count with a button that lists the matches in the catalogue, and the matches below.
PanelFrame {
    id: panel
    required property CosmeticsSearchScript controller
    title: "Search Cosmetics"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.pad
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            TextField {
                id: field
                objectName: "cosmeticSearchField"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.touch
                placeholderText: "Name, description or price"
                font.pixelSize: Theme.fontBody
                inputMethodHints: Qt.ImhNoPredictiveText
                Accessible.role: Accessible.EditableText
                Accessible.name: "Search cosmetics"
                onTextEdited: panel.controller.OnInputValueChanged(text)
                onAccepted: panel.controller.Search(text)
            }
            LanternButton {
                Layout.preferredWidth: 260
                text: "Search"
                onClicked: panel.controller.Search(field.text)
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            Text {
                objectName: "cosmeticSearchStatus"
                Layout.fillWidth: true
                text: panel.controller.statusText
                textFormat: Text.PlainText
                color: Theme.text
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.WordWrap
            }
            LanternButton {
                Layout.preferredWidth: 260
                visible: panel.controller.buttonVisible
                text: "View all"
                onClicked: panel.controller.ShowResult()
            }
        }
        CosmeticGrid {
            Layout.fillWidth: true
            Layout.fillHeight: true
            grid: panel.controller.liveGrid
            emptyText: field.text.trim().length < 2 ? "Type at least 2 letters to see matches."
                                                    : "No cosmetic matches \u201c" + field.text.trim() + "\u201d."
        }
    }
}
