import QtQuick
import Lantern.Shell

// Crafting ingredients: each resource's picture (or its name's first letter when none is
// shipped), its quantity and its name, in one column on a narrow strip and two on a wide one.
// `ingredients` are maps ("name", "quantity", "picture").
Flow {
    id: root
    property var ingredients: []
    spacing: Theme.gap

    Repeater {
        model: root.ingredients
        delegate: Row {
            id: slot
            required property var modelData
            width: parent.width < 700 ? parent.width : (parent.width - Theme.gap) / 2
            spacing: 8
            Accessible.role: Accessible.StaticText
            Accessible.name: slot.modelData.quantity + " " + slot.modelData.name

            Rectangle {
                width: 90; height: 90; radius: 12
                color: Theme.surfaceRaised
                Image {
                    anchors.fill: parent
                    anchors.margins: 6
                    source: slot.modelData.picture
                    sourceSize.width: width
                    sourceSize.height: height
                    visible: slot.modelData.picture !== ""
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                }
                Text {
                    anchors.centerIn: parent
                    visible: slot.modelData.picture === ""
                    text: String(slot.modelData.name).charAt(0)
                    color: Theme.textDim
                    font.pixelSize: Theme.fontTitle
                }
            }
            Column {
                width: slot.width - 98
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    width: parent.width
                    text: "\u00D7" + slot.modelData.quantity
                    color: Theme.text
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                }
                Text {
                    width: parent.width
                    text: slot.modelData.name
                    textFormat: Text.PlainText
                    color: Theme.textDim
                    elide: Text.ElideRight
                    maximumLineCount: 2
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.fontSmall
                }
            }
        }
    }
}
