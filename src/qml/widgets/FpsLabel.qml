import QtQuick
import Lantern

// The frame-rate label: whole frames per second from the smoothed frame time.
Text {
    text: (typeof fps !== "undefined" && fps && fps.fpsText !== "" ? fps.fpsText : "–") + " FPS"
    color: Theme.textDim
    font.pixelSize: Theme.fontSmall
    font.family: Theme.displayFont
}
