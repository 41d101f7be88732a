import QtQuick
import Lantern.Images
import Lantern.Settings
import Lantern.Shell
import Lantern.Widgets

// The settings: one labelled switch per setting, and the frame rate the app runs at.
PanelFrame {
    id: root
    required property SettingsScript controller
    readonly property SettingsScript settings: controller
    title: "Settings"

    Column {
        x: Theme.pad * 2
        y: Theme.pad * 2
        width: parent.width - 4 * Theme.pad
        spacing: Theme.pad

        SettingSwitch {
            objectName: "orientToggle"
            width: parent.width
            label: "Lock portrait orientation"
            hint: "Off lets the screen turn to landscape"
            checked: root.settings.orientLocked
            onToggled: function(on) { root.settings.orientationToggled(on) }
        }
        SettingSwitch {
            objectName: "fsToggle"
            width: parent.width
            label: "Full screen"
            hint: "Hides the system bars"
            checked: root.settings.fullScreen
            onToggled: function(on) { root.settings.fsToggled(on) }
        }
        SettingSwitch {
            objectName: "newsRefreshToggle"
            width: parent.width
            label: "Refresh news at start"
            hint: "Takes effect the next time the app starts"
            checked: root.settings.newsRefresh
            onToggled: function(on) { root.settings.newsToggled(on) }
        }
        Text {
            width: parent.width
            text: "Frame rate target: " + root.settings.targetFrameRate + " FPS"
            color: Theme.textDim
            font.pixelSize: Theme.fontSmall
        }
        FpsLabel {}

        // The downloaded-picture cache: its size and a way to empty it.
        Row {
            width: parent.width
            spacing: Theme.pad
            Text {
                objectName: "cacheSizeLabel"
                width: parent.width - clearCache.width - Theme.pad
                anchors.verticalCenter: parent.verticalCenter
                text: "Picture cache: " + ImageCache.cacheSize
                color: Theme.text
                font.pixelSize: Theme.fontBody
            }
            LanternButton {
                id: clearCache
                objectName: "clearCacheButton"
                width: 380
                text: "Clear cache"
                onClicked: ImageCache.deleteFiles()
            }
        }
    }
}
