import QtQuick
import Lantern.Shell

// A panel page whose content brings its own scrolling and margins and fills the whole body (a
// list, a zoomable picture). New panels use PanelPage; this keeps the older panels' layout.
PanelPage {
    scrolls: false
    bodyMargin: 0
}
