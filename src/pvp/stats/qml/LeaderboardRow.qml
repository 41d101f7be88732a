import QtQuick
import Lantern.Shell
import Lantern.Stats

// One leaderboard place: the rank large on the left, the player and the wins; a tap opens the
// player's stats.
ListRow {
    id: row
    required property LeaderboardEntryScript item
    leadingWidth: Theme.touch * 1.4
    title: item.name
    subtitle: item.wins + " wins"
    text: "Rank " + item.position + ", " + item.name + ", " + item.wins + " wins. Open stats"
    onClicked: row.item.moreClicked()

    Text {
        anchors.fill: parent
        text: "#" + row.item.position
        color: Theme.accent
        font.family: Theme.displayFont
        font.bold: true
        font.pixelSize: Theme.fontTitle
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontCaption
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: Text.AlignHCenter
    }
}
