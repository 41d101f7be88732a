import QtQuick
import QtQuick.Shapes
import Lantern.Shell

// A vector icon drawn from a path on a 24 × 24 grid, so it stays sharp at every size: "back",
// "next", "expand", "collapse", "close", "check", "help", "info", "error", "refresh".
Item {
    id: glyph
    property string name
    property color color: Theme.text
    property real size: 72
    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    readonly property var paths: ({
        "back": "M 15 5 L 8 12 L 15 19",
        "next": "M 9 5 L 16 12 L 9 19",
        "expand": "M 5 9 L 12 16 L 19 9",
        "collapse": "M 5 15 L 12 8 L 19 15",
        "close": "M 6 6 L 18 18 M 18 6 L 6 18",
        "check": "M 5 12.5 L 10 17.5 L 19 7",
        "help": "M 12 2.5 A 9.5 9.5 0 1 1 11.99 2.5 M 9.2 9.4 A 2.9 2.9 0 1 1 13.5 11.9 Q 12 12.8 12 14.4 M 12 17.5 L 12 17.7",
        "info": "M 12 2.5 A 9.5 9.5 0 1 1 11.99 2.5 M 12 10.8 L 12 17 M 12 7.3 L 12 7.5",
        "error": "M 12 2.5 A 9.5 9.5 0 1 1 11.99 2.5 M 12 7 L 12 13.2 M 12 16.6 L 12 16.8",
        "refresh": "M 19 12 A 7 7 0 1 1 16.9 7 M 17.6 3 L 17.3 7.4 L 12.9 7.2"
    })

    Shape {
        width: 24
        height: 24
        scale: glyph.width / 24
        transformOrigin: Item.TopLeft
        ShapePath {
            strokeColor: glyph.color
            strokeWidth: 2.4
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: glyph.paths[glyph.name] ?? "" }
        }
    }
}
