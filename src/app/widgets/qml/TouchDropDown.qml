import QtQuick
import QtQuick.Controls
import Lantern.Shell

// A drop-down sized for a thumb: the closed box and every option are a touch target high, the
// text in the body size. `label` names it for screen readers.
ComboBox {
    id: control
    property string label: ""
    implicitHeight: Theme.touch
    implicitWidth: 420
    font.pixelSize: Theme.fontBody
    Accessible.role: Accessible.ComboBox
    Accessible.name: control.label + ": " + control.displayText

    contentItem: Text {
        leftPadding: Theme.pad * 1.5
        rightPadding: control.indicator.width + Theme.pad * 2
        text: control.displayText
        color: Theme.text
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        font.family: Theme.displayFont
        font.pixelSize: Theme.fontBody
    }
    indicator: Text {
        x: control.width - width - Theme.pad * 1.5
        anchors.verticalCenter: parent.verticalCenter
        text: "\u25BE"
        color: Theme.accent
        font.pixelSize: Theme.fontTitle
    }
    background: Rectangle {
        radius: Theme.radius
        color: control.pressed ? Theme.surfaceRaised : Theme.surface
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
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Theme.fontBody
        }
        Accessible.role: Accessible.ListItem
        Accessible.name: option.modelData
    }
    popup: Popup {
        y: control.height
        width: control.width
        height: Math.min(contentItem.implicitHeight + 2 * padding, control.Window.height / 2)
        padding: 4
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator { }
        }
        background: Rectangle {
            radius: Theme.radius
            color: Theme.surface
            border.color: Theme.line
            border.width: 3
        }
    }
}
