import QtQuick
import Lantern.Shell
import Lantern.Widgets

// The full-size picture viewer: the picture in a zoomable view, a line while it downloads or when
// it failed, and a share button where the system allows sharing.
PanelFrame {
    id: root
    required property FullImageScript controller
    readonly property FullImageScript viewer: controller
    title: viewer.title

    ZoomableView {
        id: zoomView
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: shareButton.visible ? shareButton.top : parent.bottom
        anchors.bottomMargin: shareButton.visible ? Theme.pad : 0
        zoom: root.viewer.zoom
        baseWidth: Math.max(width, picture.width + 2 * Theme.pad)
        baseHeight: Math.max(height, picture.height + 2 * Theme.pad)

        Image {
            id: picture
            x: Theme.pad
            y: Theme.pad
            // Fitted to the view's width; the zoom enlarges from there.
            readonly property real fit: root.viewer.imageWidth > 0
                                        ? Math.min(1, (zoomView.width - 2 * Theme.pad) / root.viewer.imageWidth) : 1
            width: root.viewer.imageWidth * fit
            height: root.viewer.imageHeight * fit
            source: root.viewer.imageSource
            fillMode: Image.PreserveAspectFit
            cache: false
        }
    }

    Text {
        anchors.centerIn: zoomView
        width: parent.width - 4 * Theme.pad
        visible: root.viewer.infoVisible
        text: root.viewer.infoText
        color: Theme.textDim
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontBody
    }

    LanternButton {
        id: shareButton
        objectName: "shareButton"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.pad
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.viewer.shareVisible
        text: "Share"
        onClicked: root.viewer.Share()
    }
}
