import QtQuick
import QtQuick.Layouts
import Lantern.Notifications
import Lantern.Shell

// The item-shop topic: its own switch, outside the data set's sections. A tap without a token is
// carried out once the token comes, which the line below the caption says.
Rectangle {
    id: box
    required property NotificationPanelScript controller
    implicitHeight: row.implicitHeight + 2 * Theme.pad
    radius: Theme.radius
    color: Theme.surface
    border.color: Theme.line
    border.width: 3

    RowLayout {
        id: row
        x: Theme.pad
        y: Theme.pad
        width: parent.width - 2 * Theme.pad
        spacing: Theme.gap * 2
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6
            Text {
                Layout.fillWidth: true
                text: "Item shop updates"
                color: Theme.text
                wrapMode: Text.WordWrap
                font.family: Theme.displayFont
                font.pixelSize: Theme.fontBody
            }
            Text {
                Layout.fillWidth: true
                text: box.controller.shopWanted ? "Switches once this device has its push token"
                                                : "A message each time the Battle Royale shop changes"
                color: Theme.textDim
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.fontSmall
            }
        }
        TopicSwitch {
            id: toggle
            objectName: "shopSwitch"
            name: "Item shop updates"
            checked: box.controller.shopSubscribed
            onToggled: {
                box.controller.ToggleBRItemShopSub()
                // The stored choice decides; without a token nothing has changed yet.
                checked = Qt.binding(function() { return box.controller.shopSubscribed })
            }
        }
    }
}
