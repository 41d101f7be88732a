import QtQuick
import Lantern.Shell
import Lantern.Weapons

// One comparison tab: the switch between drop-downs and name search, the shared offense bonus,
// both sides' pickers, both weapons' heads and the stat rows, scrolling with the panel's body.
Column {
    id: page
    required property WeaponPickerScript pickers
    required property string switchText
    signal switchPickers()
    readonly property WeaponComparison comparison: pickers.comparison
    readonly property real columnWidth: (width - Theme.pad) / 2
    spacing: Theme.pad

    Text {
        width: parent.width
        visible: page.pickers.categoryOptions.length === 0
        text: "No weapons loaded yet."
        color: Theme.textDim
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontBody
    }

    Row {
        id: controls
        width: parent.width
        spacing: Theme.pad
        LanternButton {
            objectName: "pickerSwitch"
            // In line with the offense box, below its caption.
            y: controls.height - height
            width: page.columnWidth
            text: page.switchText
            Accessible.name: page.switchText
            onClicked: page.switchPickers()
        }
        NumberField {
            objectName: "offenseField"
            width: page.columnWidth
            caption: "Offense bonus"
            placeholder: "0"
            text: page.comparison.offense.text
            onEdited: function(text) { page.comparison.offenseChanged(text) }
        }
    }

    // Drop-downs side by side; the name searches one above the other, so that a long name
    // and its rarity letter show in full among the results.
    Grid {
        width: parent.width
        columns: page.pickers.dropDowns ? 2 : 1
        spacing: Theme.pad
        WeaponPickers {
            width: page.pickers.dropDowns ? page.columnWidth : parent.width
            side: page.pickers.side1
            categories: page.pickers.categoryOptions
            dropDowns: page.pickers.dropDowns
            sideName: "Left"
        }
        WeaponPickers {
            width: page.pickers.dropDowns ? page.columnWidth : parent.width
            side: page.pickers.side2
            categories: page.pickers.categoryOptions
            dropDowns: page.pickers.dropDowns
            sideName: "Right"
        }
    }

    Text {
        width: parent.width
        visible: !page.comparison.ready && page.pickers.categoryOptions.length > 0
        text: "Pick a weapon on each side to compare them."
        color: Theme.textDim
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontBody
    }

    Row {
        visible: page.comparison.ready
        width: parent.width
        spacing: Theme.pad
        WeaponHead { width: page.columnWidth; weapon: page.comparison.left }
        WeaponHead { width: page.columnWidth; weapon: page.comparison.right }
    }

    Text {
        visible: page.comparison.ready
        width: parent.width
        text: "Difference is right minus left; the better value is marked \u25B2."
        color: Theme.textDim
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontSmall
    }

    Column {
        objectName: "statRows"
        visible: page.comparison.ready
        width: parent.width
        Repeater {
            model: page.comparison.rows
            delegate: StatRowDelegate { width: parent ? parent.width : 0 }
        }
    }
}
