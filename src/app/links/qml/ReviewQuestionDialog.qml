import QtQuick
import Lantern.Shell
import Lantern.Links

// The rating prompt on a device without a store's own: a short question, and on "Rate" the store
// page in the browser.
DialogFrame {
    id: root
    readonly property DesktopStoreReview review: RateMeScript.reviewQuestion
    panelState: RateMeScript.reviewPanel
    title: review ? review.title : ""

    Text {
        width: root.bodyWidth
        text: root.review ? root.review.message : ""
        color: Theme.text
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontBody
    }

    buttons: [
        LanternButton { objectName: "reviewAccept"; width: Math.floor(root.buttonWidth); text: root.review ? root.review.acceptText : ""; tint: Theme.pveBar; glyph: "check"; onClicked: root.review.accept() },
        LanternButton { objectName: "reviewDecline"; width: Math.floor(root.buttonWidth); text: root.review ? root.review.declineText : ""; onClicked: root.review.decline() }
    ]
}
