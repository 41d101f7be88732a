import QtQuick
import Lantern.Missions
import Lantern.Shell

// One mission list: zone header rows and mission cards, a line when there are none, and the
// attribution under them. It is as high as its rows; the page around it scrolls.
Column {
    id: list
    objectName: "missionList"
    required property MissionListModel rows
    property bool loading: false
    // The attribution under the rows, a link when it has one.
    property string linkText: ""
    property bool linkActive: false
    readonly property int count: repeater.count
    signal linkClicked()
    spacing: Theme.gap

    Repeater {
        id: repeater
        model: list.rows
        // A row is a zone header or a mission card; the row shows the one its kind says.
        delegate: Item {
            id: cell
            required property string kind
            required property string header
            required property string rewardsShown
            required property string alertRewardsShown
            required property string acronym
            required property string powerLevel
            required property string rewardIcon
            required property string alertIcon
            required property string missionIcon
            required property bool tinted
            required property color tint
            required property string rarity
            readonly property bool isHeader: kind === "header"
            width: parent ? parent.width : 0
            height: isHeader ? headerRow.implicitHeight : cardRow.implicitHeight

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
                rewards: cell.rewardsShown
                alertRewards: cell.alertRewardsShown
                acronym: cell.acronym
                powerLevel: cell.powerLevel
                rewardIcon: cell.rewardIcon
                alertIcon: cell.alertIcon
                missionIcon: cell.missionIcon
                tinted: cell.tinted
                tint: cell.tint
                rarity: cell.rarity
            }
        }
    }

    Text {
        objectName: "missionListEmpty"
        width: parent.width
        visible: list.count === 0
        topPadding: Theme.margin
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: list.loading ? "Loading missions…" : "No missions to show. Tap Refresh to try again."
        color: Theme.textDim
        font.pixelSize: Theme.fontBody
    }
    LinkText {
        objectName: "missionFooter"
        width: parent.width
        text: list.linkText
        active: list.linkActive
        onClicked: list.linkClicked()
    }
}
