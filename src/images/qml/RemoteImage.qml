import QtQuick
import Lantern.Images

// A picture from an address through the image cache. Bind `url` to the current item: a cell
// that is reused for another item drops the old picture at once and never shows it again.
// `placeholder` (an image source) shows while the picture is on its way or when it failed.
Image {
    id: root
    property string url
    // "cached", "uncached" or "cacheOnly".
    property string mode: "cached"
    property string placeholder: Images.placeholder("loading")
    readonly property RemotePicture remote: Images.remote(root)
    readonly property bool failed: remote.failed

    source: remote.source !== "" ? remote.source : (url !== "" ? placeholder : "")
    fillMode: Image.PreserveAspectFit
    smooth: true

    Binding { target: root.remote; property: "mode"; value: root.mode }
    Binding { target: root.remote; property: "url"; value: root.url }
}
