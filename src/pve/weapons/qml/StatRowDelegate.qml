import QtQuick
import Lantern.Shell

// One stat of a weapon comparison: the stat's name, the difference right minus left with its
// sign and a verdict word, and both values at the outer ends of a bar per side that grows from
// the middle, scaled to the larger of the two. The better value is bold and marked.
Item {
    id: row
    required property string label
    required property string leftValue
    required property string rightValue
    required property string difference
    required property color differenceColor
    required property string verdict
    required property real leftBar
    required property real rightBar
    required property bool leftWins
    required property bool rightWins

    // As high as its two lines at this screen's type size, with room around them.
    implicitHeight: bars.y + bars.height + 8 + 12
    Accessible.role: Accessible.StaticText
    Accessible.name: row.label + ": " + row.leftValue + " against " + row.rightValue + ", difference " + row.difference
        + ", " + row.verdict

    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: 8
        radius: Theme.radius
        color: Theme.surface
    }
    Text {
        id: name
        x: Theme.pad
        y: 12
        width: parent.width * 0.55
        text: row.label
        color: Theme.text
        elide: Text.ElideRight
        font.family: Theme.displayFont
        font.pixelSize: Theme.fontBody
    }
    Text {
        anchors.right: parent.right
        anchors.rightMargin: Theme.pad
        anchors.baseline: name.baseline
        width: row.width * 0.4
        horizontalAlignment: Text.AlignRight
        text: row.difference + "  " + row.verdict
        color: row.differenceColor
        elide: Text.ElideLeft
        font.pixelSize: Theme.fontBody
        font.bold: true
    }

    Item {
        id: bars
        x: Theme.pad
        y: name.y + name.height + 6
        width: parent.width - 2 * Theme.pad
        height: Math.max(64, leftValue.implicitHeight)
        readonly property real half: (width - 16) / 2

        Text {
            id: leftValue
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 200
            text: (row.leftWins ? "\u25B2 " : "") + row.leftValue
            color: Theme.text
            elide: Text.ElideRight
            font.pixelSize: Theme.fontBody
            font.bold: row.leftWins
        }
        Rectangle {
            anchors.right: parent.horizontalCenter
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            height: 30
            radius: 8
            width: Math.max(row.leftBar > 0 ? 6 : 0, row.leftBar * (bars.half - leftValue.width - 8))
            color: Theme.accent
            opacity: row.leftWins ? 1 : 0.55
        }
        Rectangle {
            anchors.left: parent.horizontalCenter
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            height: 30
            radius: 8
            width: Math.max(row.rightBar > 0 ? 6 : 0, row.rightBar * (bars.half - rightValue.width - 8))
            color: Theme.pve
            opacity: row.rightWins ? 1 : 0.55
        }
        Text {
            id: rightValue
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 200
            horizontalAlignment: Text.AlignRight
            text: row.rightValue + (row.rightWins ? " \u25B2" : "")
            color: Theme.text
            elide: Text.ElideLeft
            font.pixelSize: Theme.fontBody
            font.bold: row.rightWins
        }
    }
}
