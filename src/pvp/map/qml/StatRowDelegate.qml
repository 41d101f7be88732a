import QtQuick
import QtQuick.Layouts
import Lantern.Shell

// One statistic of the comparison: weapon 1's value and bar, the title with the signed
// difference and whether weapon 2 is better or worse on it (in words and an arrow as well as
// colour), and weapon 2's value and bar.
Rectangle {
    id: row
    required property string title
    required property string value1
    required property string value2
    required property string difference
    required property int verdict
    required property string verdictText
    required property real bar1
    required property real bar2
    required property bool lowerIsBetter
    width: ListView.view ? ListView.view.width : 1000
    implicitHeight: 150
    radius: Theme.radius
    color: Theme.surface
    readonly property color verdictColor: row.verdict > 0 ? "#5fc94b" : row.verdict < 0 ? "#ff6b6b" : Theme.text
    Accessible.role: Accessible.Row
    Accessible.name: row.title + ": weapon 1 " + row.value1 + ", weapon 2 " + row.value2 + ", difference "
                     + row.difference + ", weapon 2 is " + row.verdictText
                     + (row.lowerIsBetter ? " (lower is better)" : "")

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.gap

        ColumnLayout {
            Layout.preferredWidth: parent.width * 0.3
            spacing: 6
            Text {
                Layout.fillWidth: true
                text: row.value1
                color: Theme.text
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideLeft
                font.pixelSize: Theme.fontBody
                font.bold: true
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: 18
                Rectangle { anchors.fill: parent; radius: 9; color: Theme.background }
                Rectangle {
                    anchors.right: parent.right
                    height: parent.height
                    width: parent.width * Math.max(0, Math.min(1, row.bar1))
                    radius: 9
                    color: Theme.pve
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                Layout.fillWidth: true
                text: row.title + (row.lowerIsBetter ? " \u2193" : "")
                color: Theme.textDim
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                font.pixelSize: Theme.fontSmall - 2
            }
            Text {
                Layout.fillWidth: true
                text: row.difference + "  " + (row.verdict > 0 ? "\u25b2 " : row.verdict < 0 ? "\u25bc " : "= ")
                      + row.verdictText
                color: row.verdictColor
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                font.pixelSize: Theme.fontSmall
                font.bold: true
            }
        }
        ColumnLayout {
            Layout.preferredWidth: parent.width * 0.3
            spacing: 6
            Text {
                Layout.fillWidth: true
                text: row.value2
                color: Theme.text
                elide: Text.ElideRight
                font.pixelSize: Theme.fontBody
                font.bold: true
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: 18
                Rectangle { anchors.fill: parent; radius: 9; color: Theme.background }
                Rectangle {
                    height: parent.height
                    width: parent.width * Math.max(0, Math.min(1, row.bar2))
                    radius: 9
                    color: Theme.accent
                }
            }
        }
    }
}
