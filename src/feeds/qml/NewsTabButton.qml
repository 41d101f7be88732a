import QtQuick
import QtQuick.Controls
import Lantern.Shell

// A tab of the news panel: its name and, below, how many entries it holds.
TabButton {
    id: tab
    property string label
    property int count
    implicitHeight: Theme.touch
    // Four tabs share a phone's width: little padding leaves the names their room.
    leftPadding: 6
    rightPadding: 6
    Accessible.role: Accessible.PageTab
    Accessible.name: label + ", " + count
    contentItem: Column {
        spacing: 2
        Text {
            width: parent.width
            text: tab.label
            color: tab.checked ? Theme.accent : Theme.text
            font.bold: tab.checked
            font.pixelSize: Theme.fontSmall
            // A narrow phone shrinks the longest name a little rather than cutting it.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 26
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            text: tab.count
            color: Theme.textDim
            font.pixelSize: Theme.fontSmall * 0.85
            horizontalAlignment: Text.AlignHCenter
        }
    }
    background: Rectangle {
        color: tab.checked ? Theme.surfaceRaised : "transparent"
        radius: Theme.radius
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 6
            visible: tab.checked
            color: Theme.accent
        }
    }
}
