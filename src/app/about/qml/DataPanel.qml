import QtQuick
import QtQuick.Controls
import Lantern.Data
import Lantern.Shell

// About & Data: the data version and update controls, the update log, the supporter credits,
// the supporter page and the privacy and crowdfunding links, over the data store and the update
// pipeline.
PanelFrame {
    id: root
    title: "About & Data"

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + Theme.pad * 2
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: (parent.width - width) / 2
            y: Theme.pad
            width: DataStore.labelWidth
            spacing: Theme.pad

            Text {
                width: parent.width
                text: "App version " + Shell.version
                color: Theme.textDim
                font.pixelSize: Theme.fontSmall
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
            Row {
                visible: Updates.busy
                spacing: Theme.gap
                anchors.horizontalCenter: parent.horizontalCenter
                BusyIndicator {
                    width: 80
                    height: 80
                    running: parent.visible
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Checking for updates…"
                    color: Theme.textDim
                    font.pixelSize: Theme.fontSmall
                }
            }
            Row {
                spacing: Theme.gap
                anchors.horizontalCenter: parent.horizontalCenter
                LanternButton {
                    objectName: "checkUpdatesButton"
                    text: "Check for Updates"
                    width: 500
                    onClicked: Updates.CheckForUpdates()
                }
                LanternButton {
                    objectName: "deleteFilesButton"
                    text: "Delete Downloaded Data"
                    width: 500
                    tint: Theme.surface
                    onClicked: Updates.deleteFiles()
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
                        font.pixelSize: 30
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

            Row {
                spacing: Theme.gap
                anchors.horizontalCenter: parent.horizontalCenter
                LanternButton {
                    objectName: "patreonButton"
                    text: "Support on Patreon"
                    width: 500
                    tint: "#8a3b2a"
                    onClicked: DataStore.OpenPatreon()
                }
                LanternButton {
                    objectName: "privacyButton"
                    text: "Privacy Policy"
                    width: 500
                    onClicked: DataStore.OpenPrivacyPolicy()
                }
            }
        }
    }
}
