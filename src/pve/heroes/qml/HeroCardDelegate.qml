import QtQuick
import Lantern.Heroes

// One row of a hero panel: the view of the card its kind names, created with that card and as
// high as its content needs (texts wrap rather than being cut); a spacer is its row's height.
Item {
    id: cell
    required property QtObject card
    required property string kind
    required property real cardHeight
    implicitHeight: loader.status === Loader.Ready ? loader.implicitHeight : cardHeight

    readonly property var views: ({
        "class": "HeroClassCard.qml",
        "perk": "HeroPerkCard.qml",
        "teamPerk": "TeamPerkCard.qml",
        "classPerk": "ClassPerkCard.qml",
        "ability": "ClassPerkCard.qml",
        "hero": "HeroRow.qml",
        "row": "OwnedHeroRow.qml"
    })

    Loader {
        id: loader
        width: parent.width
        height: cell.height
        Component.onCompleted: {
            const view = cell.views[cell.kind]
            if (view !== undefined && cell.card !== null)
                setSource(Qt.resolvedUrl(view), { "card": cell.card })
        }
    }
}
