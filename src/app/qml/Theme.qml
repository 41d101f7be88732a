pragma Singleton
import QtQuick
import Lantern.Shell

// Colours, type scale and sizes of the whole app, in layout units of the adaptive canvas
// (LayoutMetrics: the short side of a phone is 1080 units, a tablet gets a wider canvas).
QtObject {
    id: theme
    readonly property LayoutMetrics metrics: Shell.metrics

    readonly property color background: "#0d1524"
    readonly property color surface: "#17223a"
    readonly property color surfaceRaised: "#213052"
    // Behind the mode title, dark enough for both modes' colours as text (at least 4.5:1).
    readonly property color titleBar: "#080c16"
    readonly property color line: "#2f4270"
    readonly property color text: "#f2f5fb"
    readonly property color textDim: "#a6b3cc"
    readonly property color accent: "#fae469"
    readonly property color pve: "#14c1fa"
    readonly property color pvp: "#f90236"
    // The mode colours where they tint a whole bar under white text.
    readonly property color pveBar: "#0b4f6b"
    readonly property color pvpBar: "#6b0a1f"
    // The mode colours as text on the dark surfaces (at least 4.5:1).
    readonly property color pveText: "#14c1fa"
    readonly property color pvpText: "#ff6f8a"
    readonly property color error: "#ff6b6b"
    readonly property color errorSurface: "#3a1620"

    // Rarity colours: 0 Common ... 5 Mythic, and the letter that goes with each tint.
    readonly property var rarity: ["#b7bcc4", "#5fc94b", "#3d9df2", "#b45af2", "#f5a623", "#f2d23d"]
    readonly property var rarityLetter: ["C", "U", "R", "E", "L", "M"]

    // The mode a view belongs to: "pve", "pvp", or "" for the mode the menu shows.
    readonly property bool pveShown: Shell.mainMenu.pveMenu
    function isPve(mode: string): bool { return mode === "pve" || (mode === "" && pveShown) }
    function modeColor(mode: string): color { return isPve(mode) ? pve : pvp }
    function modeBar(mode: string): color { return isPve(mode) ? pveBar : pvpBar }
    function modeText(mode: string): color { return isPve(mode) ? pveText : pvpText }

    // The bundled display face, by the family its file declares; it is a bold face, so views
    // that use it set font.bold (titles, headers, power levels).
    readonly property string displayFont: metrics.displayFamily !== "" ? metrics.displayFamily : "DejaVu Sans Condensed"

    // Type scale: caption (at least 12 sp on a phone), body (at least 14 sp), title, headline;
    // all follow the platform's font scale.
    readonly property int fontCaption: metrics.fontCaption
    readonly property int fontBody: metrics.fontBody
    readonly property int fontTitle: metrics.fontTitle
    readonly property int fontHeadline: metrics.fontHeadline
    // Older names of the same sizes.
    readonly property int fontSmall: fontCaption
    readonly property int fontHuge: fontHeadline

    // The one margin between the window's edge and content, and between blocks.
    readonly property int margin: metrics.margin
    readonly property int gap: metrics.gap
    readonly property int pad: margin
    readonly property int radius: 18
    // The smallest tappable size (48 dp).
    readonly property int touch: metrics.touch
    readonly property int headerHeight: metrics.headerHeight

    readonly property real canvasWidth: metrics.canvasWidth
    readonly property real canvasHeight: metrics.canvasHeight
    readonly property bool landscape: metrics.landscape
    // Columns of cards the canvas has room for (1 on a phone in portrait).
    readonly property int columns: metrics.columns
    // The widest a column of text or settings should be.
    readonly property real readableWidth: metrics.readableWidth
}
