import QtQuick
import Lantern.Shell
import Lantern.Stats

// The comparison: two players' searches (side by side on a wide canvas), the state, and one
// card per mode with both players' values, bars and signed differences.
PanelPage {
    id: root
    required property QELPvPCompareScript controller
    title: "Compare Stats"
    mode: "pvp"

    Column {
        width: parent.width
        spacing: Theme.gap

        Grid {
            id: players
            width: parent.width
            columns: Theme.columns > 1 ? 2 : 1
            spacing: Theme.gap
            readonly property real cellWidth: (width - (columns - 1) * spacing) / columns
            ComparePlayerField {
                width: players.cellWidth
                label: "Player 1"
                name: root.controller.name1
                favorites: root.controller.favorites1
                searchEnabled: root.controller.searchEnabled
                onNameEdited: function(text) { root.controller.name1 = text }
                onSearchClicked: root.controller.searchProfile(true)
                onFavoriteChosen: function(index) { root.controller.favoriteChanged1(index) }
            }
            ComparePlayerField {
                width: players.cellWidth
                label: "Player 2"
                name: root.controller.name2
                favorites: root.controller.favorites2
                searchEnabled: root.controller.searchEnabled
                onNameEdited: function(text) { root.controller.name2 = text }
                onSearchClicked: root.controller.searchProfile(false)
                onFavoriteChosen: function(index) { root.controller.favoriteChanged2(index) }
            }
        }
        StatusView {
            width: parent.width
            phase: root.controller.phase
            message: root.controller.phase === "empty" && root.controller.statusText === ""
                     ? "Search for two players to compare them." : root.controller.statusText
        }
        // One card per mode; side by side on a wide canvas.
        Flow {
            width: parent.width
            spacing: Theme.gap
            Repeater {
                model: root.controller.cards
                delegate: CompareCard {
                    required property PvPCompareProfilePrefabScript item
                    width: parent ? (parent.width - (Theme.columns - 1) * Theme.gap) / Theme.columns : 0
                    card: item
                }
            }
        }
    }
}
