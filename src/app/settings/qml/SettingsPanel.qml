import QtQuick
import Lantern.Images
import Lantern.Settings
import Lantern.Shell
import Lantern.Widgets

// The settings: one labelled switch per setting, the picture cache, and the frame rate the app
// runs at. The page scrolls, so every control is reachable in landscape too.
PanelPage {
    id: root
    required property SettingsScript controller
    readonly property SettingsScript settings: controller
    title: "Settings"
    maxContentWidth: Theme.readableWidth

    Column {
        width: parent.width
        spacing: Theme.gap

        ToggleRow {
            objectName: "orientToggle"
            width: parent.width
            label: "Lock portrait orientation"
            hint: "Off lets the screen turn to landscape"
            checked: root.settings.orientLocked
            onToggleRequested: function(on) { root.settings.orientationToggled(on) }
        }
        ToggleRow {
            objectName: "fsToggle"
            width: parent.width
            label: "Full screen"
            hint: "Hides the system bars"
            checked: root.settings.fullScreen
            onToggleRequested: function(on) { root.settings.fsToggled(on) }
        }
        ToggleRow {
            objectName: "newsRefreshToggle"
            width: parent.width
            label: "Refresh news at start"
            hint: "Takes effect the next time the app starts"
            checked: root.settings.newsRefresh
            onToggleRequested: function(on) { root.settings.newsToggled(on) }
        }

        // The downloaded-picture cache: its size and a way to empty it.
        Rectangle {
            width: parent.width
            height: cache.height + 2 * Theme.margin
            radius: Theme.radius
            color: Theme.surface
            border.color: Theme.line
            border.width: 3
            Flow {
                id: cache
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.gap
                Text {
                    objectName: "cacheSizeLabel"
                    width: Math.min(parent.width, Math.max(implicitWidth, parent.width - clearCache.width - Theme.gap))
                    height: Math.max(implicitHeight, clearCache.height)
                    verticalAlignment: Text.AlignVCenter
                    text: "Picture cache: " + ImageCache.cacheSize
                    color: Theme.text
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.fontBody
                }
                LanternButton {
                    id: clearCache
                    objectName: "clearCacheButton"
                    text: "Clear cache"
                    onClicked: ImageCache.deleteFiles()
                }
            }
        }

        Text {
            width: parent.width
            text: "Frame rate target: " + root.settings.targetFrameRate + " FPS"
            color: Theme.textDim
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontCaption
        }
        FpsLabel {}
    }
}
