import QtQuick
import QtQuick.Layouts
import Lantern.Shell

// A reward icon and its shortened reward text; without a known icon the space stays empty.
RowLayout {
    id: line
    property string icon
    property string text
    property color textColor: Theme.text
    spacing: Theme.gap

    Image {
        Layout.preferredWidth: 84
        Layout.preferredHeight: 84
        source: line.icon
        opacity: line.icon === "" ? 0 : 1
        sourceSize.width: 84
        sourceSize.height: 84
        fillMode: Image.PreserveAspectFit
    }
    Text {
        Layout.fillWidth: true
        text: line.text
        color: line.textColor
        textFormat: Text.PlainText
        font.pixelSize: Theme.fontBody
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
