import QtQuick
import Lantern.Shell
import Lantern.Widgets

// The monster list: every enemy by name; a tap opens its page.
PanelPage {
    id: panel
    required property TitledTextListScript controller
    title: panel.controller.title
    mode: "pve"

    Connections {
        target: panel.controller
        function onScrollToTop() { panel.flickable.contentY = 0 }
    }

    Column {
        id: rows
        width: parent.width
        spacing: Theme.gap
        Text {
            width: parent.width
            visible: panel.controller.rowCount === 0
            text: "Nothing to show yet."
            color: Theme.textDim
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontBody
        }
        Repeater {
            model: panel.controller.textRows
            delegate: TitledRowDelegate {
                required property TitledButtonScript modelData
                width: parent ? parent.width : 0
                height: Math.max(modelData.rowHeight, Theme.touch)
                title: modelData.title
                Accessible.role: Accessible.Button
                Accessible.name: RichText.plain(modelData.title)
                onClicked: modelData.clicked()
            }
        }
    }
}
