import QtQuick
import QtQuick.Templates as T
import Lantern.Shell
import Lantern.Links

// One contact of the apps page: its icon (a wide icon makes a wide button), named for assistive
// technology by the contact's key.
T.AbstractButton {
    id: control
    required property SocialButton contact
    readonly property real unit: Math.max(Theme.touch, 150)
    implicitHeight: unit
    implicitWidth: contact && contact.height > 0 ? unit * contact.width / contact.height : unit
    text: contact ? contact.iconName.replace(/[-_]/g, " ") : ""
    onClicked: contact.Clicked()
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: contact.Clicked()

    background: Rectangle {
        radius: Theme.radius
        color: control.down ? Theme.surfaceRaised : Theme.surface
        border.color: Theme.line
        border.width: 2
    }
    Image {
        anchors.fill: parent
        anchors.margins: Theme.gap / 2
        source: control.contact ? control.contact.iconSource : ""
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
        asynchronous: true
    }
    Text {
        anchors.centerIn: parent
        width: parent.width - Theme.gap
        visible: !control.contact || control.contact.iconSource === ""
        text: control.text
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        font.pixelSize: Theme.fontCaption
    }
}
