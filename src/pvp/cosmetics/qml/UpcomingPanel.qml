import QtQuick
import QtQuick.Controls
import Lantern.Cosmetics
import Lantern.Shell

// The upcoming items: cards in rows of three, those with a video first, outfits carrying their
// Lego versions.
PanelFrame {
    id: panel
    required property CosmeticsListScript controller
    title: "Upcoming Items"

    Flickable {
        anchors.fill: parent
        contentHeight: Math.max(panel.controller.upcomingHeight, rows.implicitHeight) + 2 * Theme.pad
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: rows
            y: Theme.pad
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            Repeater {
                model: panel.controller.upcomingRows
                delegate: CardRow {}
            }
        }
    }
    Text {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.pad
        visible: panel.controller.upcomingRows.length === 0
        text: "No upcoming items are known yet."
        color: Theme.textDim
        font.pixelSize: Theme.fontBody
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }
}
