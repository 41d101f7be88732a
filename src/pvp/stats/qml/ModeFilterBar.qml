import QtQuick
import Lantern.Shell
import Lantern.Stats

// The mode buttons over the stats: "Total" and one chip per mode the player has played. A chip
// shows its state with a tick as well as its fill; a mode without stats is not offered.
Flow {
    id: bar
    required property PvPProfileFilterScript filter
    spacing: Theme.gap

    ToggleChip {
        text: "Total"
        accent: Theme.modeColor("pvp")
        checked: bar.filter.totalSelected
        onToggleRequested: function(on) { if (on) bar.filter.totalFilterClicked() }
    }
    Repeater {
        model: bar.filter
        delegate: ToggleChip {
            required property var model
            required property string label
            required property bool available
            required property bool selected
            visible: available
            text: label
            accent: Theme.modeColor("pvp")
            checked: selected
            onToggleRequested: function(on) { if (on) model.selected = true }
        }
    }
}
