import QtQuick
import Lantern.Shell
import Lantern.Links

// The maker's other apps and contacts: a strip of contact buttons, then one card per app with a
// store page on this platform. The shipped list shows at once; the page says while it asks the
// server for a newer one, and when that failed.
PanelPage {
    id: root
    required property ContactAppsScript controller
    title: "Apps & Contacts"
    maxContentWidth: Theme.readableWidth

    Column {
        width: parent.width
        spacing: Theme.gap

        StatusView {
            width: parent.width
            phase: root.controller.refreshing ? "loading" : root.controller.refreshFailed ? "error" : "ready"
            message: root.controller.refreshFailed ? "Could not check for a newer list; showing the one on this device." : ""
            visible: phase !== "ready"
        }

        Text {
            width: parent.width
            text: "Contact & Feedback"
            color: Theme.accent
            font.family: Theme.displayFont
            font.bold: true
            font.pixelSize: Theme.fontTitle
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Flow {
            width: parent.width
            spacing: Theme.gap
            Repeater {
                model: root.controller.buttons
                delegate: ContactButton {
                    required property SocialButton modelData
                    contact: modelData
                }
            }
        }

        Text {
            width: parent.width
            text: "More Apps"
            color: Theme.accent
            font.family: Theme.displayFont
            font.bold: true
            font.pixelSize: Theme.fontTitle
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            width: parent.width
            visible: root.controller.cards.length === 0
            text: "No other apps for this device yet."
            color: Theme.textDim
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontBody
        }
        Column {
            width: parent.width
            spacing: Theme.gap
            Repeater {
                model: root.controller.cards
                delegate: AppCard {
                    required property SocialAppCard modelData
                    card: modelData
                    width: parent ? parent.width : 0
                }
            }
        }
    }
}
