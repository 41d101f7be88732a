import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.qmlmodels
import Lantern.Shell
import Lantern.Widgets
import Lantern.Challenges

// The battle-pass panel: the drop-down (the battle pass, then each trackable), then either the
// summary bar over the section rows, or the hide-completed bar, a trackable's note and its
// entries. The whole body scrolls, so the rows keep their room on a short screen.
PanelFrame {
    id: panel
    required property PvPBPChallengeScript controller
    readonly property PvPBPChallengeScript c: controller
    title: "Challenges"

    Flickable {
        id: page
        objectName: "challengePage"
        anchors.fill: parent
        contentHeight: column.implicitHeight + 2 * Theme.pad
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { }
        // A new fill starts at the top.
        Connections {
            target: panel.c
            function onContentChanged() { page.contentY = 0 }
        }

        ColumnLayout {
            id: column
            x: Theme.pad
            y: Theme.pad
            width: page.width - 2 * Theme.pad
            spacing: Theme.gap

            TouchDropDown {
                id: dropDown
                objectName: "challengeDropDown"
                Layout.fillWidth: true
                label: "Show"
                model: panel.c.ddOptions
                currentIndex: panel.c.ddIndex
                onActivated: function(index) { panel.c.OnDDChange(index) }
            }

            Rectangle {
                id: trackingBar
                Layout.fillWidth: true
                visible: panel.c.trackingBarVisible
                implicitHeight: Theme.touch + 2 * Theme.gap
                radius: Theme.radius
                color: Theme.surface
                border.color: Theme.line
                border.width: 3
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: Theme.pad
                    anchors.rightMargin: Theme.pad
                    Text {
                        Layout.fillWidth: true
                        text: "Hide completed"
                        color: Theme.text
                        elide: Text.ElideRight
                        font.pixelSize: Theme.fontBody
                    }
                    TouchSwitch {
                        id: hideSwitch
                        objectName: "hideCompleted"
                        label: "Hide completed"
                        checked: panel.c.hideCompleted
                        onToggled: panel.c.HideCompletedChange(checked)
                    }
                }
            }

            SummaryBar {
                Layout.fillWidth: true
                visible: panel.c.summaryVisible
                summary: panel.c.summary
            }

            Text {
                Layout.fillWidth: true
                visible: panel.c.messageVisible
                text: RichText.html(panel.c.message, Theme.fontSmall)
                textFormat: Text.RichText
                color: Theme.textDim
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.fontSmall
            }

            Repeater {
                id: rows
                objectName: "challengeRows"
                model: panel.c.rows
                delegate: DelegateChooser {
                    role: "kind"
                    DelegateChoice { roleValue: "section"; SectionRowDelegate { } }
                    DelegateChoice { roleValue: "single"; TrackableRowDelegate { } }
                    DelegateChoice { roleValue: "multi"; TrackableRowDelegate { } }
                }
            }

            Text {
                Layout.fillWidth: true
                Layout.topMargin: Theme.pad
                visible: rows.count === 0
                text: panel.c.ddIndex === 0 ? "No battle-pass challenges yet: they arrive with the Battle Royale data."
                                            : "This trackable has no entries."
                color: Theme.textDim
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontBody
            }
        }
    }
}
