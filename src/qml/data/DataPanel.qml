import QtQuick
import QtQuick.Controls
import Lantern

// About & Data: the data version and update controls, the update log, the supporter credits,
// the supporter page and the privacy and crowdfunding links. The update controls appear only
// when the update pipeline is wired (context property "updates").
PanelFrame {
    id: root
    title: "About & Data"
    readonly property bool hasUpdates: typeof updates !== "undefined" && updates !== null
    readonly property var store: controller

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
            width: root.store ? root.store.labelWidth : 1050
            spacing: Theme.pad

            Text {
                width: parent.width
                text: "App version " + app.version
                color: Theme.textDim
                font.pixelSize: Theme.fontSmall
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                width: parent.width
                visible: root.hasUpdates
                text: root.hasUpdates ? rich.html(updates.versionText, Theme.fontBody) : ""
                textFormat: Text.RichText
                color: Theme.text
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.fontBody
                horizontalAlignment: Text.AlignHCenter
            }
            Row {
                visible: root.hasUpdates && updates.busy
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
                visible: root.hasUpdates
                spacing: Theme.gap
                anchors.horizontalCenter: parent.horizontalCenter
                LanternButton {
                    objectName: "checkUpdatesButton"
                    text: "Check for Updates"
                    width: 500
                    onClicked: updates.CheckForUpdates()
                }
                LanternButton {
                    objectName: "deleteFilesButton"
                    text: "Delete Downloaded Data"
                    width: 500
                    tint: Theme.surface
                    onClicked: updates.deleteFiles()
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
                        // The pipeline's log label can say more than the log itself (a failed
                        // video-list check replaces it), so it wins when the pipeline is wired.
                        readonly property string shown: typeof updates !== "undefined" ? updates.logText
                                                        : (root.store ? root.store.updateLog.text : "")
                        text: shown !== "" ? shown : "Nothing loaded yet."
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
                richText: root.store ? root.store.creditsText : ""
                labelWidth: parent.width
                labelHeight: root.store ? root.store.creditsHeight : 100
            }
            SupporterLabel {
                objectName: "patreonLabel"
                richText: root.store ? root.store.patreonText : ""
                labelWidth: parent.width
                labelHeight: root.store ? root.store.patreonHeight : 100
                visible: root.store && root.store.patreonText !== ""
            }

            Row {
                spacing: Theme.gap
                anchors.horizontalCenter: parent.horizontalCenter
                LanternButton {
                    objectName: "patreonButton"
                    text: "Support on Patreon"
                    width: 500
                    tint: "#8a3b2a"
                    onClicked: root.store.OpenPatreon()
                }
                LanternButton {
                    objectName: "privacyButton"
                    text: "Privacy Policy"
                    width: 500
                    onClicked: root.store.OpenPrivacyPolicy()
                }
            }
        }
    }
}
