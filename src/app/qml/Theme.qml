pragma Singleton
import QtQuick

// Colours, fonts and spacing of the whole app, in layout units of the 1080-wide canvas.
QtObject {
    readonly property color background: "#0d1524"
    readonly property color surface: "#17223a"
    readonly property color surfaceRaised: "#213052"
    readonly property color line: "#2f4270"
    readonly property color text: "#f2f5fb"
    readonly property color textDim: "#a6b3cc"
    readonly property color accent: "#fae469"
    readonly property color pve: "#14c1fa"
    readonly property color pvp: "#f90236"
    readonly property color error: "#ff6b6b"

    // Rarity colours: 0 Common ... 5 Mythic.
    readonly property var rarity: ["#b7bcc4", "#5fc94b", "#3d9df2", "#b45af2", "#f5a623", "#f2d23d"]

    readonly property string displayFont: "DejaVu Sans Condensed"
    readonly property int fontSmall: 34
    readonly property int fontBody: 40
    readonly property int fontTitle: 56
    readonly property int fontHuge: 96

    readonly property int pad: 24
    readonly property int gap: 16
    readonly property int radius: 18
    readonly property int touch: 140
    readonly property int headerHeight: 170
}
