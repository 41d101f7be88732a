import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Lantern.Shell

// A tab of a panel's tab bar: touch-sized, underlined in the mode's colour while it is the
// current one (and drawn in the accent colour, so the choice shows without colour too).
T.TabButton {
    id: control
    property string mode: ""
    implicitHeight: Math.max(Theme.touch, label.implicitHeight + 2 * Theme.gap)
    implicitWidth: label.implicitWidth + 2 * Theme.margin
    font.pixelSize: Theme.fontBody
    font.family: Theme.displayFont
    font.bold: true
    font.capitalization: Font.MixedCase
    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: control.clicked()

    // A little room on both sides, so neighbouring tabs' labels never run into each other.
    Text {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap / 2
        anchors.rightMargin: Theme.gap / 2
        id: label
        text: control.text
        font: control.font
        color: control.checked ? Theme.accent : Theme.textDim
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: Theme.radius
        color: control.checked ? Theme.surfaceRaised : "transparent"
        Rectangle {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width * 0.7
            height: 8
            radius: 4
            color: Theme.modeColor(control.mode)
            visible: control.checked
        }
    }
}
