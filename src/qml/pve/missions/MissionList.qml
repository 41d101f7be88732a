import QtQuick
import QtQuick.Layouts
import Lantern

// One mission list with its filter panel above: zone header rows and mission cards.
ColumnLayout {
    id: list
    property var rows
    property var filter
    property bool busy: false
    spacing: Theme.gap

    MissionFilterPanel {
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight
        filter: list.filter
    }

    ListView {
        id: view
        objectName: "missionList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        spacing: 10
        model: list.rows
        delegate: Loader {
            width: view.width
            sourceComponent: model.kind === "header" ? headerRow : cardRow
            property var row: model
        }
        Component {
            id: headerRow
            ZoneHeaderDelegate { text: parent && parent.row ? parent.row.header : "" }
        }
        Component {
            id: cardRow
            MissionCardDelegate { row: parent ? parent.row : null }
        }

        Text {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.pad
            visible: view.count === 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: list.busy ? "Loading missions..." : "No missions to show. Tap Refresh to try again."
            color: Theme.textDim
            font.pixelSize: Theme.fontBody
        }
    }
}
