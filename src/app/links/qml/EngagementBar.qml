import QtQuick
import Lantern.Shell
import Lantern.Links

// The menu's engagement strip: the supporters' ticker (or its notice on even starts), the rating,
// share and chat buttons the launch counter picked, and the sibling-app links the descriptor
// switched on.
Column {
    id: root
    readonly property RateMeScript rate: RateMeScript
    readonly property SupporterTickerScript ticker: SupporterTickerScript
    readonly property AppLinkScript links: Shell.appLinks
    spacing: Theme.gap / 2

    Text {
        objectName: "supporterTicker"
        width: root.width
        visible: root.ticker.tickerVisible && root.ticker.supporterText !== ""
        text: "Thanks to our supporters: " + root.ticker.supporterText
        color: Theme.accent
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.pixelSize: Theme.fontCaption
    }
    Text {
        objectName: "supporterNotice"
        width: root.width
        visible: root.ticker.noticeVisible
        text: "Skarveld Lantern is made by one fan and kept ad-light by its supporters."
        color: Theme.textDim
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontCaption
    }

    Flow {
        id: buttons
        width: root.width
        spacing: Theme.gap
        readonly property int shown: (root.rate.rateVisible ? 1 : 0) + (root.rate.shareVisible ? 1 : 0)
                                     + (root.rate.chatVisible ? 1 : 0) + (root.links.emotesVisible ? 1 : 0)
                                     + (root.links.pixelsVisible ? 1 : 0)
        readonly property real buttonWidth: shown > 0
                                            ? Math.max((width - (Math.min(shown, Theme.landscape ? 5 : 3) - 1) * spacing) / Math.min(shown, Theme.landscape ? 5 : 3), 0)
                                            : width
        LanternButton {
            objectName: "rateButton"
            visible: root.rate.rateVisible
            width: buttons.buttonWidth
            text: "Rate App"
            glyph: "check"
            onClicked: root.rate.RateButtonClicked()
        }
        LanternButton {
            objectName: "shareButton"
            visible: root.rate.shareVisible
            width: buttons.buttonWidth
            text: "Share App"
            glyph: "next"
            onClicked: root.rate.ShareButtonClicked()
        }
        LanternButton {
            objectName: "chatButton"
            visible: root.rate.chatVisible
            width: buttons.buttonWidth
            text: "Join the Chat"
            glyph: "info"
            onClicked: root.rate.openDiscord()
        }
        LanternButton {
            objectName: "emotesLink"
            visible: root.links.emotesVisible
            width: buttons.buttonWidth
            text: "Emotes App"
            onClicked: root.links.EmotesClicked()
        }
        LanternButton {
            objectName: "pixelsLink"
            visible: root.links.pixelsVisible
            width: buttons.buttonWidth
            text: "Pixel Art App"
            onClicked: root.links.PixelsClicked()
        }
    }
}
