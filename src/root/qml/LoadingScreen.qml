import QtQuick
import Lantern.Shell

// The loading screen: the lantern emblem and the progress figure.
Rectangle {
    color: Theme.background

    Column {
        anchors.centerIn: parent
        spacing: 40

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260; height: 260; radius: 130
            color: Theme.surfaceRaised
            border.color: Theme.accent; border.width: 10
            Text {
                anchors.centerIn: parent
                text: "L"
                color: Theme.accent
                font.family: Theme.displayFont
                font.pixelSize: 170
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Skarveld Lantern"
            color: Theme.text
            font.family: Theme.displayFont
            font.pixelSize: Theme.fontTitle
        }
        Text {
            objectName: "loadingLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Shell.loading.label
            color: Theme.accent
            font.family: Theme.displayFont
            font.pixelSize: Theme.fontHuge
        }
    }
}
