import QtQuick
import QtQuick.Templates as T
import Lantern.Shell

// The bar that opens and closes a collapsible section: its title and an expand or collapse icon.
// Assistive technology hears it as a toggle that is checked while the section is open.
T.AbstractButton {
    id: bar
    property bool expanded: false
    property string caption: ""
    implicitHeight: Math.max(Theme.touch, title.implicitHeight + 2 * Theme.gap)
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.description: caption
    Accessible.checkable: true
    Accessible.checked: expanded
    Accessible.onPressAction: bar.clicked()

    background: Item {}
    Item {
        anchors.fill: parent
        Column {
            anchors.left: parent.left
            anchors.leftMargin: Theme.margin
            anchors.right: icon.left
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            Text {
                id: title
                width: parent.width
                text: bar.text
                color: Theme.text
                elide: Text.ElideRight
                font.family: Theme.displayFont
                font.bold: true
                font.pixelSize: Theme.fontBody
            }
            Text {
                width: parent.width
                visible: bar.caption !== ""
                text: bar.caption
                color: Theme.textDim
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.fontCaption
            }
        }
        IconGlyph {
            id: icon
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.fontBody * 1.4
            name: bar.expanded ? "collapse" : "expand"
            color: Theme.accent
        }
    }
}
