pragma ComponentBehavior: Bound
import QtQuick
import Lantern.Shell
import Lantern.Collection

// The collection-book summary: one row per kind of item with its icon, five rarity cells and
// the sum, each "booked/total"; a complete cell is green with a tick. Tapping a cell opens its
// missing items.
PanelPage {
    id: root
    required property CBSummaryScript controller
    readonly property CBSummaryScript summary: controller
    title: "Collection Book"
    mode: "pve"
    showHelp: true
    onHelpClicked: summary.showHelp()
    maxContentWidth: Theme.readableWidth

    Column {
        width: parent.width
        spacing: Theme.gap

        Repeater {
            model: root.summary.rows
            delegate: Rectangle {
                id: row
                required property CBSumRowScript modelData
                readonly property CBSumRowScript r: modelData
                width: parent ? parent.width : 0
                height: rowTitle.height + cells.height + 3 * Theme.gap
                radius: Theme.radius
                color: Theme.surface
                border.color: Theme.line
                border.width: 3
                Row {
                    id: rowTitle
                    x: Theme.gap
                    y: Theme.gap
                    spacing: Theme.gap
                    height: Math.max(icon.height, label.implicitHeight)
                    Image {
                        id: icon
                        width: Theme.touch * 0.8
                        height: width
                        source: row.r.icon
                        sourceSize.width: width
                        sourceSize.height: height
                        fillMode: Image.PreserveAspectFit
                        asynchronous: true
                    }
                    Text {
                        id: label
                        anchors.verticalCenter: parent.verticalCenter
                        width: row.width - icon.width - 3 * Theme.gap
                        text: row.r.title
                        color: Theme.text
                        elide: Text.ElideRight
                        font.family: Theme.displayFont
                        font.bold: true
                        font.pixelSize: Theme.fontBody
                    }
                }
                Row {
                    id: cells
                    x: Theme.gap
                    anchors.top: rowTitle.bottom
                    anchors.topMargin: Theme.gap
                    readonly property real cellWidth: (row.width - 2 * Theme.gap - 5 * spacing) / 6
                    spacing: Theme.gap / 2
                    Repeater {
                        model: 6
                        delegate: Rectangle {
                            id: cell
                            required property int index
                            readonly property bool complete: row.r.cellsComplete[index] === true
                            readonly property string label: row.r.columnNames[index]
                            width: cells.cellWidth
                            height: Theme.touch + columnName.implicitHeight
                            radius: Theme.radius / 2
                            color: area.pressed ? Theme.surfaceRaised : Theme.background
                            border.color: index < 5 ? Theme.rarity[row.r.rarityOf(index)] : Theme.line
                            border.width: 3
                            Text {
                                id: columnName
                                y: Theme.gap / 2
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: cell.label
                                color: Theme.textDim
                                elide: Text.ElideRight
                                font.pixelSize: Theme.fontCaption * 0.85
                            }
                            Text {
                                anchors.top: columnName.bottom
                                anchors.bottom: parent.bottom
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                text: (cell.complete ? "\u2713" : "") + (row.r.cellTexts[cell.index] || "")
                                color: cell.complete ? "#00FF00" : "#FFFFFF"
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: Theme.fontCaption * 0.7
                                font.pixelSize: Theme.fontCaption
                                font.bold: true
                            }
                            MouseArea {
                                id: area
                                anchors.fill: parent
                                onClicked: row.r.viewCell(cell.index)
                                Accessible.role: Accessible.Button
                                Accessible.name: row.r.title + ", " + cell.label + ": " + (row.r.cellTexts[cell.index] || "")
                                                 + (cell.complete ? ", complete" : ", missing some")
                                Accessible.onPressAction: row.r.viewCell(cell.index)
                            }
                        }
                    }
                }
            }
        }
    }
}
