import QtQuick
import QtQuick.Controls
import Lantern.Shell
import Lantern.Widgets

// A titled-text list (information, tips) or the resources list with pictures, with a language
// drop-down when the list has languages, and the list's detail page above it.
Item {
    id: root
    required property Panel panelState
    required property TitledTextListScript controller

    PanelFrame {
        id: frame
        anchors.fill: parent
        panelState: root.panelState
        title: root.controller.title

        LanguageDropDown {
            id: languages
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.pad
            visible: root.controller.languages.length > 0
            height: visible ? Theme.touch : 0
            codes: root.controller.languages
            current: root.controller.language
            onPicked: function(code) { root.controller.selectLanguage(code) }
        }

        Flickable {
            id: scroller
            objectName: "titledList"
            anchors.top: languages.visible ? languages.bottom : parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            contentWidth: width
            contentHeight: root.controller.contentHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}

            Connections {
                target: root.controller
                function onScrollToTop() { scroller.contentY = 0 }
            }

            Column {
                x: Theme.pad
                y: 24
                width: scroller.width - 2 * Theme.pad
                spacing: 16
                Repeater {
                    model: root.controller.textRows
                    delegate: TitledRowDelegate {
                        required property TitledButtonScript modelData
                        width: parent.width
                        height: modelData.rowHeight
                        title: modelData.title
                        onClicked: modelData.clicked()
                    }
                }
                Repeater {
                    model: root.controller.resourceRows
                    delegate: ResourceRowDelegate {
                        required property ImgTitledButtonScript modelData
                        width: parent.width
                        height: modelData.rowHeight
                        title: modelData.title
                        image: modelData.image
                        frameColor: modelData.frameColor
                        subtitle: modelData.rarity
                        onClicked: modelData.clicked()
                    }
                }
            }
        }

        Text {
            anchors.centerIn: scroller
            visible: root.controller.rowCount === 0
            text: "Nothing to show yet"
            color: Theme.textDim
            font.pixelSize: Theme.fontBody
        }
    }

    TitledTextPage {
        anchors.fill: parent
        page: root.controller.viewControl
    }
}
