import QtQuick
import QtQuick.Window
import Lantern.Shell

// The window: the adaptive canvas (its short side 1080 layout units on a phone, wider on a tablet,
// see LayoutMetrics) scaled to the window, with the loading screen on top until the main screen
// has loaded. It imports only what the loading screen draws, so the first frame does not wait for
// the controls style: the main screen brings that, and it is compiled while the loading screen
// waits (MainScreenPreparation).
Window {
    id: window
    width: 450
    height: 800
    visible: true
    color: Theme.background
    title: "Skarveld Lantern"

    readonly property real unit: Shell.metrics.unit
    onWidthChanged: Shell.metrics.setWindowSize(width, height)
    onHeightChanged: Shell.metrics.setWindowSize(width, height)
    Component.onCompleted: Shell.metrics.setWindowSize(width, height)

    Item {
        id: canvas
        width: window.width / window.unit
        height: window.height / window.unit
        scale: window.unit
        transformOrigin: Item.TopLeft
        focus: true
        Keys.onEscapePressed: Shell.panels.backPressed()
        Keys.onBackPressed: Shell.panels.backPressed()

        // The main content stays inside the screen's safe area; a desktop window's safe area is
        // the whole window.
        function reportSafeArea() {
            Shell.safeArea.update(Qt.rect(0, 0, window.width, window.height), Qt.size(window.width, window.height))
        }
        Component.onCompleted: reportSafeArea()
        onWidthChanged: reportSafeArea()
        onHeightChanged: reportSafeArea()

        Loader {
            id: mainLoader
            x: Shell.safeArea.anchors.x * canvas.width
            y: Shell.safeArea.anchors.y * canvas.height
            width: Shell.safeArea.anchors.width * canvas.width
            height: Shell.safeArea.anchors.height * canvas.height
            asynchronous: true
            active: Shell.loading.loadStarted
            // The address the main screen was prepared under (mainScreenUrl()).
            source: "qrc:/Lantern/Root/qml/MainScreen.qml"
            onProgressChanged: Shell.loading.setProgress(progress)
        }

        LoadingScreen {
            anchors.fill: parent
            visible: mainLoader.status !== Loader.Ready
        }
    }
}
