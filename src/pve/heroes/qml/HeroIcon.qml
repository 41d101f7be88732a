import QtQuick

// A hero portrait or a perk icon from its image source, kept square and sharp at its size.
Image {
    id: icon
    property string name: ""
    fillMode: Image.PreserveAspectFit
    asynchronous: true
    sourceSize.width: width
    sourceSize.height: height
    Accessible.role: Accessible.Graphic
    Accessible.name: name
}
