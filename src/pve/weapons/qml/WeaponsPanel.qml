import QtQuick
import Lantern.Shell
import Lantern.Weapons

// The weapon comparison screen: a tab for ranged and one for melee weapons, which share the
// offense bonus and the choice between drop-downs and name search.
PanelPage {
    id: panel
    required property WeaponListScript controller
    title: "Weapons"
    mode: "pve"

    Column {
        width: parent.width
        spacing: Theme.pad

        Row {
            id: tabs
            objectName: "weaponTabs"
            width: parent.width
            // Which tab shows is the view's own choice; both comparisons keep their picks.
            property int current: 0
            ModeTabButton {
                width: tabs.width / 2
                mode: "pve"
                checked: tabs.current === 0
                text: "Ranged"
                onClicked: tabs.current = 0
            }
            ModeTabButton {
                objectName: "meleeTab"
                width: tabs.width / 2
                mode: "pve"
                checked: tabs.current === 1
                text: "Melee"
                onClicked: tabs.current = 1
            }
        }
        ComparisonPage {
            objectName: "rangedPage"
            width: parent.width
            visible: tabs.current === 0
            pickers: panel.controller
            switchText: panel.controller.selectorSwitchText
            onSwitchPickers: panel.controller.toggleSelector()
        }
        ComparisonPage {
            objectName: "meleePage"
            width: parent.width
            visible: tabs.current === 1
            pickers: panel.controller.melee
            switchText: panel.controller.selectorSwitchText
            onSwitchPickers: panel.controller.toggleSelector()
        }
    }
}
