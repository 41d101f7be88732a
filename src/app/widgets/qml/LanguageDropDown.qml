import QtQuick
import QtQuick.Controls
import Lantern.Shell

// The language drop-down of a titled-text list: "Language" and the list's language codes.
Row {
    id: root
    property var codes: []
    property string current: ""
    signal picked(string code)
    spacing: Theme.gap

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: "Language"
        color: Theme.textDim
        font.pixelSize: Theme.fontBody
    }
    ComboBox {
        id: box
        objectName: "languageDropDown"
        Accessible.name: "Language: " + displayText
        width: Math.max(320, Theme.touch * 2.2)
        height: Theme.touch
        model: root.codes
        currentIndex: Math.max(0, root.codes.indexOf(root.current))
        onActivated: function(index) { root.picked(root.codes[index]) }

        contentItem: Text {
            leftPadding: Theme.pad * 1.5
            text: box.displayText
            color: Theme.text
            verticalAlignment: Text.AlignVCenter
            font.family: Theme.displayFont
            font.pixelSize: Theme.fontBody
        }
        indicator: Text {
            x: box.width - width - Theme.pad * 1.5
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
            contentItem: Text {
                leftPadding: Theme.pad
                text: option.modelData
                color: option.highlighted ? Theme.accent : Theme.text
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Theme.fontBody
            }
        }
        popup: Popup {
            y: box.height
            width: box.width
            implicitHeight: contentItem.implicitHeight + 2 * padding
            padding: 4
            contentItem: ListView {
                clip: true
                implicitHeight: contentHeight
                model: box.popup.visible ? box.delegateModel : null
                currentIndex: box.highlightedIndex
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
