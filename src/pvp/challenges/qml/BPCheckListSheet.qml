import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.qmlmodels
import Lantern.Shell
import Lantern.Challenges

// The checklist sheet: one section's challenges, or what is left of every section under its
// heading; the hint line at the bottom for a single section.
PanelFrame {
    id: sheet
    required property BPCheckListPanel controller
    readonly property BPCheckListPanel c: controller
    title: sheet.c.title

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.pad
        spacing: Theme.gap

        ListView {
            id: list
            objectName: "checkListRows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: Theme.gap
            boundsBehavior: Flickable.StopAtBounds
            model: sheet.c.rows
            ScrollBar.vertical: ScrollBar { }
            Connections {
                target: sheet.c
                function onContentChanged() { list.positionViewAtBeginning() }
            }
            delegate: DelegateChooser {
                role: "kind"
                DelegateChoice { roleValue: "divider"; WeekDividerDelegate { } }
                DelegateChoice { roleValue: "challenge"; ChallengeRowDelegate { } }
            }
            Text {
                anchors.centerIn: parent
                width: parent.width
                visible: list.count === 0
                text: "Nothing left to do here."
                color: Theme.textDim
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.fontBody
            }
        }

        Text {
            Layout.fillWidth: true
            visible: sheet.c.bottomVisible
            text: sheet.c.bottomText
            color: Theme.textDim
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontSmall
        }
    }
}
