import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lantern.Shell
import Lantern.Widgets
import Lantern.Map

// The island map: the picture in the shared zoomable view with its markers and grid, and over
// it a status line (which picture shows, a newer one loading or failed), the layer and landing
// spot buttons, the random landing spot and the filter list, which slides in from the side.
PanelFrame {
    id: panel
    required property MapChestScript controller
    readonly property MapChestScript c: controller
    title: "Map"
    property bool filtersOpen: false

    Item {
        anchors.fill: parent
        clip: true

        ZoomableView {
            id: zoomView
            objectName: "mapView"
            anchors.fill: parent
            zoom: panel.c.zoom
            baseWidth: panel.c.mapSize
            baseHeight: panel.c.mapSize
            centerContent: true

            function report() { panel.c.grid.viewportChanged(contentX, contentY, zoomScale) }
            onContentXChanged: report()
            onContentYChanged: report()
            onZoomScaleChanged: report()
            // A new size keeps the same spot of the map in view.
            onWidthChanged: { applyScrollPos(); report() }
            onHeightChanged: { applyScrollPos(); report() }
            Component.onCompleted: { applyScrollPos(); report() }
            Connections {
                target: panel.c
                function onLoadedChanged() { zoomView.applyScrollPos() }
            }

            Image {
                objectName: "mapPicture"
                width: panel.c.mapSize
                height: panel.c.mapSize
                source: panel.c.mapSource
                sourceSize.width: panel.c.mapSize
                sourceSize.height: panel.c.mapSize
                fillMode: Image.Stretch
                asynchronous: true
                Accessible.role: Accessible.Graphic
                Accessible.name: "Island map, version " + panel.c.mapVersion
            }
            MapGridLayer {
                width: panel.c.mapSize
                height: panel.c.mapSize
                grid: panel.c.grid
            }
            Repeater {
                model: panel.c.markers
                delegate: MapMarkerDelegate { }
            }
        }

        Rectangle {
            id: landing
            objectName: "landingSpot"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: controls.top
            anchors.margins: Theme.gap
            visible: panel.c.randomLocation.holderVisible
            height: landingText.implicitHeight + 2 * Theme.pad
            radius: Theme.radius
            color: "#e6213052"
            border.color: Theme.accent
            border.width: 3
            Text {
                id: landingText
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.pad
                text: "Land at: " + panel.c.randomLocation.revealedText
                color: Theme.text
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.displayFont
                font.pixelSize: Theme.fontBody + 8
            }
            Accessible.role: Accessible.StaticText
            Accessible.name: "Land at " + panel.c.randomLocation.locationText
        }

        // The status and the two buttons float over the map's lower edge, so the map keeps
        // the whole body on every screen.
        RowLayout {
            id: controls
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: Theme.gap
            spacing: Theme.gap

            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.touch
                radius: Theme.radius
                color: "#e60d1524"
                border.color: Theme.line
                border.width: 2
                Text {
                    objectName: "mapStatus"
                    anchors.fill: parent
                    anchors.leftMargin: Theme.gap
                    anchors.rightMargin: busy.visible ? busy.width + Theme.gap : Theme.gap
                    verticalAlignment: Text.AlignVCenter
                    text: panel.c.statusText !== "" ? panel.c.statusText
                                                    : "Map version " + panel.c.mapVersion + " \u00b7 "
                                                      + panel.c.markers.count + " markers"
                    color: panel.c.statusText !== "" && !panel.c.updating ? Theme.error : Theme.text
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    fontSizeMode: Text.VerticalFit
                    minimumPixelSize: 22
                    font.pixelSize: Theme.fontSmall - 4
                }
                BusyIndicator {
                    id: busy
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 80
                    height: 80
                    running: panel.c.updating
                    visible: panel.c.updating
                }
            }
            MapButton {
                objectName: "mapLayers"
                text: panel.filtersOpen ? "Close" : "Layers"
                name: panel.filtersOpen ? "Close the layer list" : "Show the layer list"
                onTapped: panel.filtersOpen = !panel.filtersOpen
            }
            MapButton {
                objectName: "randomLocation"
                text: "Random\nspot"
                name: "Pick a random landing spot"
                enabled: panel.c.randomLocation.hasLocations
                onTapped: panel.c.randomLocation.randomAndShow()
            }
        }

        Rectangle {
            id: filters
            objectName: "mapFilters"
            anchors.top: parent.top
            anchors.bottom: controls.top
            anchors.bottomMargin: Theme.gap
            width: Math.min(parent.width, 760)
            x: panel.filtersOpen ? parent.width - width : parent.width
            visible: x < parent.width
            Behavior on x { NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }
            color: "#f00d1524"
            border.color: Theme.line
            border.width: 3
            radius: Theme.radius
            MouseArea { anchors.fill: parent }

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.gap
                spacing: Theme.gap
                Text {
                    Layout.fillWidth: true
                    text: "Layers"
                    color: Theme.text
                    font.family: Theme.displayFont
                    font.pixelSize: Theme.fontTitle - 8
                    Accessible.role: Accessible.Heading
                    Accessible.name: "Layers"
                }
                FilterRowDelegate {
                    Layout.fillWidth: true
                    modelData: panel.c.filter.gridRow
                }
                ListView {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    spacing: Theme.gap
                    boundsBehavior: Flickable.StopAtBounds
                    model: panel.c.filter.rows
                    ScrollBar.vertical: ScrollBar { }
                    delegate: FilterRowDelegate { }
                }
            }
        }
    }
}
