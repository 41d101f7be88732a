import QtQuick
import QtQuick.Layouts
import Lantern.Missions
import Lantern.Shell

// One mission list with its filter panel above: zone header rows and mission cards.
ColumnLayout {
    id: list
    required property MissionListModel rows
    required property MissionFilter filter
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
        // A row is a zone header or a mission card; the row shows the one its kind says.
        delegate: Item {
            id: cell
            required property string kind
            required property string header
            required property string rewards
            required property string alertRewards
            required property string acronym
            required property string powerLevel
            required property string rewardIcon
            required property string alertIcon
            required property string missionIcon
            required property bool tinted
            required property color tint
            readonly property bool isHeader: kind === "header"
            width: ListView.view.width
            implicitHeight: isHeader ? headerRow.implicitHeight : cardRow.implicitHeight

            ZoneHeaderDelegate {
                id: headerRow
                width: parent.width
                visible: cell.isHeader
                text: cell.header
            }
            MissionCardDelegate {
                id: cardRow
                width: parent.width
                visible: !cell.isHeader
                twoLine: cell.kind === "twoLine"
                rewards: cell.rewards
                alertRewards: cell.alertRewards
                acronym: cell.acronym
                powerLevel: cell.powerLevel
                rewardIcon: cell.rewardIcon
                alertIcon: cell.alertIcon
                missionIcon: cell.missionIcon
                tinted: cell.tinted
                tint: cell.tint
            }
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
