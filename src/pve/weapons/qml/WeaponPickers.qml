import QtQuick
import Lantern.Shell
import Lantern.Weapons
import Lantern.Widgets

// The pickers of one side: the three cascading drop-downs (category, type, weapon), or the name
// search, whichever the screen shows.
Column {
    id: root
    required property WeaponPickerSide side
    required property var categories
    required property bool dropDowns
    property string sideName
    spacing: Theme.gap

    GearComboBox {
        visible: root.dropDowns
        width: parent.width
        caption: root.sideName + " category"
        options: root.categories
        currentIndex: root.side.categoryIndex
        onPicked: function(index) { root.side.categoryChanged(index) }
    }
    GearComboBox {
        visible: root.dropDowns
        width: parent.width
        caption: root.sideName + " type"
        options: root.side.typeOptions
        currentIndex: root.side.typeIndex
        onPicked: function(index) { root.side.typeChanged(index) }
    }
    GearComboBox {
        visible: root.dropDowns
        width: parent.width
        caption: root.sideName + " weapon"
        options: root.side.weaponOptions
        currentIndex: root.side.weaponIndex
        onPicked: function(index) { root.side.weaponChanged(index) }
    }
    AutoCompleteBox {
        objectName: "nameSearch"
        visible: !root.dropDowns
        width: parent.width
        box: root.side.search
        placeholderText: root.sideName + " weapon name"
    }
}
