pragma ComponentBehavior: Bound
import QtQuick
import Lantern.Shell
import Lantern.Collection

// The owned-squad screen: four tabs (mythic leads, lead survivors, survivors, defenders), each
// a column of panels whose slots carry an "Owned" and a "Booked" chip.
PanelPage {
    id: root
    required property MyMythicLeadsListScript controller
    readonly property MyMythicLeadsListScript squads: controller
    title: "My Squad"
    mode: "pve"
    maxContentWidth: Theme.readableWidth

    Column {
        width: parent.width
        spacing: Theme.gap

        Flow {
            objectName: "squadTabs"
            width: parent.width
            spacing: Theme.gap
            Repeater {
                model: root.squads.tabNames
                delegate: ToggleChip {
                    required property string modelData
                    required property int index
                    text: modelData
                    checked: root.squads.currentTab === index
                    onToggleRequested: root.squads.currentTab = index
                }
            }
        }
        Text {
            width: parent.width
            visible: root.squads.loaded && root.squads.panels.length === 0
            text: "Nothing to show yet: the squad lists arrive with the PvE data."
            color: Theme.textDim
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontBody
        }
        Repeater {
            model: root.squads.panels
            delegate: Rectangle {
                id: panel
                required property SquadPanelScript modelData
                readonly property SquadPanelScript p: modelData
                width: parent ? parent.width : 0
                height: content.height + 2 * Theme.gap
                radius: Theme.radius
                color: Theme.surface
                border.color: p.background.valid ? p.background : Theme.line
                border.width: 4
                Column {
                    id: content
                    x: Theme.gap
                    y: Theme.gap
                    width: parent.width - 2 * Theme.gap
                    spacing: Theme.gap
                    Row {
                        spacing: Theme.gap
                        Image {
                            id: picture
                            width: visible ? Theme.touch : 0
                            height: Theme.touch
                            visible: panel.p.picture !== ""
                            source: panel.p.picture
                            sourceSize.width: Theme.touch
                            sourceSize.height: Theme.touch
                            fillMode: Image.PreserveAspectFit
                            asynchronous: true
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: content.width - picture.width - Theme.gap
                            text: panel.p.title
                            color: Theme.text
                            wrapMode: Text.WordWrap
                            font.family: Theme.displayFont
                            font.bold: true
                            font.pixelSize: Theme.fontTitle
                            Accessible.role: Accessible.Heading
                            Accessible.name: panel.p.title
                        }
                    }
                    Repeater {
                        model: panel.p.places
                        delegate: Rectangle {
                            id: place
                            required property SquadSlot modelData
                            required property int index
                            readonly property SquadSlot s: modelData
                            width: content.width
                            height: Math.max(Theme.touch, placeTexts.implicitHeight) + 2 * Theme.gap
                            radius: Theme.radius / 2
                            color: Theme.background
                            border.color: s.background
                            border.width: 3
                            Image {
                                id: placePicture
                                x: Theme.gap
                                anchors.verticalCenter: parent.verticalCenter
                                width: visible ? Theme.touch * 0.8 : 0
                                height: width
                                visible: place.s.picture !== ""
                                source: place.s.picture
                                sourceSize.width: Theme.touch * 0.8
                                sourceSize.height: Theme.touch * 0.8
                                fillMode: Image.PreserveAspectFit
                                asynchronous: true
                            }
                            Column {
                                id: placeTexts
                                anchors.left: placePicture.right
                                anchors.leftMargin: Theme.gap
                                anchors.right: chips.left
                                anchors.rightMargin: Theme.gap
                                anchors.verticalCenter: parent.verticalCenter
                                Text {
                                    width: parent.width
                                    text: place.s.label
                                    color: Theme.text
                                    wrapMode: Text.WordWrap
                                    font.pixelSize: Theme.fontBody
                                }
                                Text {
                                    width: parent.width
                                    text: place.s.rarityName
                                    color: Theme.textDim
                                    elide: Text.ElideRight
                                    font.pixelSize: Theme.fontCaption
                                }
                            }
                            Row {
                                id: chips
                                anchors.right: parent.right
                                anchors.rightMargin: Theme.gap
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: Theme.gap / 2
                                ToggleChip {
                                    visible: place.s.hasOwned
                                    text: "Owned"
                                    checked: place.s.owned
                                    Accessible.name: "Owned: " + place.s.label
                                    onToggleRequested: function(on) { panel.p.ownedChanged(place.index, on) }
                                }
                                ToggleChip {
                                    text: "Booked"
                                    checked: place.s.booked
                                    Accessible.name: "Booked: " + place.s.label
                                    onToggleRequested: function(on) { panel.p.bookChanged(place.index, on) }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
