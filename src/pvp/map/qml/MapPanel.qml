import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lantern.Shell
import Lantern.Widgets
import Lantern.Map

// The island map: a status line (which picture shows, a newer one loading or failed), the
// picture in the shared zoomable view with its markers and grid, the random landing spot and
// the filter list, which slides over the map.
PanelFrame {
    id: panel
    required property MapChestScript controller
    readonly property MapChestScript c: controller
    title: "Map"
    property bool filtersOpen: false

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.pad
        spacing: Theme.gap

        Text {
            objectName: "mapStatus"
            Layout.fillWidth: true
            text: panel.c.statusText !== "" ? panel.c.statusText
                                            : "Map version " + panel.c.mapVersion + " \u00b7 "
                                              + panel.c.markers.count + " markers shown"
            color: panel.c.statusText !== "" && !panel.c.updating ? Theme.error : Theme.textDim
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontSmall
            BusyIndicator {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 60
                height: 60
                running: panel.c.updating
                visible: panel.c.updating
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            LanternButton {
                objectName: "mapLayers"
                Layout.fillWidth: true
                text: panel.filtersOpen ? "Close layers" : "Layers"
                onClicked: panel.filtersOpen = !panel.filtersOpen
                Accessible.role: Accessible.Button
                Accessible.name: panel.filtersOpen ? "Close the layer list" : "Show the layer list"
            }
            LanternButton {
                objectName: "randomLocation"
                Layout.fillWidth: true
                text: "Random landing spot"
                enabled: panel.c.randomLocation.hasLocations
                onClicked: panel.c.randomLocation.randomAndShow()
                Accessible.role: Accessible.Button
                Accessible.name: "Pick a random landing spot"
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            ZoomableView {
                id: zoomView
                objectName: "mapView"
                anchors.fill: parent
                zoom: panel.c.zoom
                baseWidth: panel.c.mapSize
                baseHeight: panel.c.mapSize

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
                anchors.bottom: parent.bottom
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

            Rectangle {
                id: filters
                objectName: "mapFilters"
                anchors.top: parent.top
                anchors.bottom: parent.bottom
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
}
