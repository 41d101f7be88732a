import QtQuick
import QtQuick.Controls
import Lantern

// A titled-text list (information, tips) or the resources list with pictures, with a language
// drop-down when the list has languages, and the list's detail page above it.
Item {
    id: root
    property var panelState: null
    property var controller: null

    PanelFrame {
        id: frame
        anchors.fill: parent
        panelState: root.panelState
        title: root.controller ? root.controller.title : ""

        LanguageDropDown {
            id: languages
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.pad
            visible: root.controller !== null && root.controller.languages.length > 0
            height: visible ? Theme.touch : 0
            codes: root.controller ? root.controller.languages : []
            current: root.controller ? root.controller.language : ""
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
            contentHeight: root.controller ? root.controller.contentHeight : 0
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
                    model: root.controller ? root.controller.rows : []
                    delegate: Loader {
                        width: parent.width
                        height: root.controller.rowHeight
                        sourceComponent: root.controller.pictureRows ? pictureRow : textRow
                        property var row: modelData
                    }
                }
            }
        }

        Text {
            anchors.centerIn: scroller
            visible: root.controller !== null && root.controller.rows.length === 0
            text: "Nothing to show yet"
            color: Theme.textDim
            font.pixelSize: Theme.fontBody
        }
    }

    Component {
        id: textRow
        TitledRowDelegate {
            title: row.title
            onClicked: row.clicked()
        }
    }
    Component {
        id: pictureRow
        ResourceRowDelegate {
            title: row.title
            image: row.image
            frameColor: row.frameColor
            onClicked: row.clicked()
        }
    }

    TitledTextPage {
        anchors.fill: parent
        page: root.controller ? root.controller.viewControl : null
    }
}
