import QtQuick
import Lantern.Shell
import Lantern.Widgets

// The frame-rate label: whole frames per second from the smoothed frame time.
Text {
    text: (Fps.fpsText !== "" ? Fps.fpsText : "–") + " FPS"
    color: Theme.textDim
    font.pixelSize: Theme.fontSmall
    font.family: Theme.displayFont
}
