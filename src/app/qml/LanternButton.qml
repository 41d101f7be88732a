import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Lantern.Shell

// The app's large touch button: at least the touch size high, its label wrapping at word
// boundaries; `glyph` adds a vector icon before the label.
T.Button {
    id: control
    property color tint: Theme.surfaceRaised
    property string glyph: ""
    implicitHeight: Math.max(Theme.touch, label.implicitHeight + 2 * Theme.gap)
    implicitWidth: Math.min(Theme.readableWidth, Math.max(420, label.implicitWidth + glyphItem.width + 3 * Theme.margin))
    font.pixelSize: Theme.fontBody
    font.family: Theme.displayFont
    font.bold: true
    font.capitalization: Font.MixedCase
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: control.clicked()

    Item {
        anchors.fill: parent
        anchors.leftMargin: control.leftPadding
        anchors.rightMargin: control.rightPadding
        implicitHeight: label.implicitHeight
        Row {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width)
            spacing: Theme.gap
            IconGlyph {
                id: glyphItem
                anchors.verticalCenter: parent.verticalCenter
                visible: control.glyph !== ""
                width: visible ? size : 0
                size: control.font.pixelSize * 1.2
                name: control.glyph
            }
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, control.availableWidth - glyphItem.width - Theme.gap)
                text: control.text
                color: Theme.text
                font: control.font
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    background: Rectangle {
        radius: Theme.radius
        color: control.down ? Qt.darker(control.tint, 1.3) : control.tint
        border.color: control.visualFocus ? Theme.accent : Theme.line
        border.width: 3
        opacity: control.enabled ? 1 : 0.5
    }
}
