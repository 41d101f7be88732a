import QtQuick
import QtQuick.Controls
import Lantern.Shell

// A drop-down of the gear views: a caption above the box, the options in the app's type, and a
// list that never grows past the screen.
Column {
    id: root
    property string caption
    property var options: []
    property int currentIndex: -1
    signal picked(int index)
    spacing: 6

    Text {
        width: parent.width
        text: root.caption
        color: Theme.textDim
        elide: Text.ElideRight
        font.pixelSize: Theme.fontSmall
    }
    ComboBox {
        id: box
        width: parent.width
        height: Theme.touch
        model: root.options
        currentIndex: root.currentIndex
        onActivated: function(index) { root.picked(index) }
        Accessible.role: Accessible.ComboBox
        Accessible.name: root.caption + ": " + box.displayText

        contentItem: Text {
            leftPadding: Theme.pad
            rightPadding: 70
            text: box.displayText
            color: Theme.text
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Theme.fontBody
        }
        indicator: Text {
            x: box.width - width - Theme.pad
            anchors.verticalCenter: parent.verticalCenter
            text: "\u25BE"
            color: Theme.accent
            font.pixelSize: Theme.fontTitle
        }
        background: Rectangle {
            radius: Theme.radius
            color: box.pressed ? Theme.surfaceRaised : Theme.surface
            border.color: Theme.line
            border.width: 3
        }
        delegate: ItemDelegate {
            id: option
            required property string modelData
            required property int index
            width: ListView.view.width
            height: Theme.touch
            highlighted: ListView.isCurrentItem
            Accessible.name: option.modelData
            contentItem: Text {
                leftPadding: Theme.pad
                text: option.modelData
                color: option.highlighted ? Theme.accent : Theme.text
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Theme.fontBody
            }
        }
        popup: Popup {
            y: box.height
            width: box.width
            // At most what fits below the box on this screen, the rest scrolls.
            implicitHeight: Math.min(contentItem.implicitHeight + 2 * padding, 7 * Theme.touch)
            padding: 4
            contentItem: ListView {
                clip: true
                implicitHeight: contentHeight
                model: box.popup.visible ? box.delegateModel : null
                currentIndex: box.highlightedIndex
                ScrollIndicator.vertical: ScrollIndicator {}
            }
            background: Rectangle {
                radius: Theme.radius
                color: Theme.surface
                border.color: Theme.line
                border.width: 3
            }
        }
    }
}
