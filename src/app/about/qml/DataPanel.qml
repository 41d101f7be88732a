import QtQuick
import QtQuick.Controls
import Lantern.Data
import Lantern.Shell

// About & Data: the data version and update controls, the update log, the supporter credits,
// the supporter page and the privacy and crowdfunding links, over the data store and the update
// pipeline. Deleting the downloaded data asks first.
PanelPage {
    id: root
    title: "About & Data"
    maxContentWidth: DataStore.labelWidth

    Column {
        id: column
        width: parent.width
        spacing: Theme.gap

        Text {
            width: parent.width
            text: "App version " + Shell.version
            color: Theme.textDim
            font.pixelSize: Theme.fontCaption
            horizontalAlignment: Text.AlignHCenter
        }
        Text {
            width: parent.width
            text: RichText.html(Updates.versionText, Theme.fontBody)
            textFormat: Text.RichText
            color: Theme.text
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontBody
            horizontalAlignment: Text.AlignHCenter
        }
        StatusView {
            width: parent.width
            phase: Updates.busy ? "loading" : "ready"
            message: Updates.busy ? "Checking for updates…" : ""
        }
        Flow {
            width: parent.width
            spacing: Theme.gap
            readonly property real buttonWidth: width >= 2 * 460 + Theme.gap ? (width - Theme.gap) / 2 : width
            LanternButton {
                objectName: "checkUpdatesButton"
                text: "Check for Updates"
                width: parent.buttonWidth
                onClicked: Updates.CheckForUpdates()
            }
            LanternButton {
                objectName: "deleteFilesButton"
                text: "Delete Downloaded Data"
                width: parent.buttonWidth
                tint: Theme.surface
                onClicked: Shell.confirm.ask("Delete Downloaded Data",
                                             "The downloaded data sets are deleted. After a restart the app uses the copies it shipped with until the next update downloads them again.",
                                             "Delete", () => Updates.deleteFiles())
            }
        }

        SectionTitle { text: "My Data" }
        Flow {
            width: parent.width
            spacing: Theme.gap
            readonly property real buttonWidth: width >= 2 * 460 + Theme.gap ? (width - Theme.gap) / 2 : width
            LanternButton {
                objectName: "exportMyDataButton"
                text: "Export my data"
                width: parent.buttonWidth
                onClicked: Shell.registry.openByName("playerdata")
            }
            LanternButton {
                objectName: "importMyDataButton"
                text: "Import…"
                width: parent.buttonWidth
                onClicked: Shell.registry.openByName("playerdata")
            }
        }

        SectionTitle { text: "Update Log" }
        Rectangle {
            width: parent.width
            height: Math.min(logText.implicitHeight + Theme.gap * 2, 640)
            radius: Theme.radius
            color: Theme.surface
            border.color: Theme.line
            border.width: 3
            Flickable {
                anchors.fill: parent
                anchors.margins: Theme.gap
                contentHeight: logText.implicitHeight
                contentWidth: width
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Text {
                    id: logText
                    objectName: "updateLogText"
                    width: parent.width
                    // The pipeline's log label can say more than the log itself: a failed
                    // video-list check replaces it until the next line.
                    text: Updates.logText !== "" ? Updates.logText : "Nothing loaded yet."
                    // Log lines carry server answers; they are shown as written.
                    textFormat: Text.PlainText
                    color: Theme.textDim
                    wrapMode: Text.WrapAnywhere
                    font.family: "monospace"
                    font.pixelSize: Theme.fontCaption
                }
            }
        }

        SectionTitle { text: "Supporters" }
        SupporterLabel {
            objectName: "creditsLabel"
            richText: DataStore.creditsText
            labelWidth: parent.width
            labelHeight: DataStore.creditsHeight
        }
        SupporterLabel {
            objectName: "patreonLabel"
            richText: DataStore.patreonText
            labelWidth: parent.width
            labelHeight: DataStore.patreonHeight
            visible: DataStore.patreonText !== ""
        }

        Flow {
            width: parent.width
            spacing: Theme.gap
            readonly property real buttonWidth: width >= 2 * 460 + Theme.gap ? (width - Theme.gap) / 2 : width
            LanternButton {
                objectName: "patreonButton"
                text: "Support on Patreon"
                width: parent.buttonWidth
                tint: "#8a3b2a"
                onClicked: DataStore.OpenPatreon()
            }
            LanternButton {
                objectName: "privacyButton"
                text: "Privacy Policy"
                width: parent.buttonWidth
                onClicked: DataStore.OpenPrivacyPolicy()
            }
        }
    }
}
