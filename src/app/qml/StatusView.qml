import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Lantern.Shell

// The state of a network view in one place: "loading" (busy sign), "empty", "error" (a short
// message; tapping shows the full text), "retrying" (busy sign and when the next try is) or
// "ready" (only the data's age). `age` says how old the shown data is, in every phase.
T.AbstractButton {
    id: status
    // "loading", "empty", "error", "retrying" or "ready".
    property string phase: "ready"
    // What loading or empty says, or the full error text.
    property string message: ""
    property string retryText: ""
    property string age: ""
    property bool showDetail: false
    readonly property bool isError: phase === "error" || (phase === "retrying" && message !== "")
    readonly property bool busy: phase === "loading" || phase === "retrying"
    readonly property string shortText: {
        if (isError)
            return StatusFormat.shortError(message)
        if (phase === "loading")
            return message !== "" ? message : "Loading…"
        if (phase === "empty")
            return message !== "" ? message : "Nothing to show"
        return message
    }
    readonly property bool canExpand: isError && StatusFormat.shortError(message) !== message.trim()
    visible: shortText !== "" || retryText !== "" || age !== ""
    enabled: canExpand
    implicitHeight: visible ? column.implicitHeight + 2 * Theme.gap : 0
    onClicked: showDetail = !showDetail
    Accessible.role: canExpand ? Accessible.Button : Accessible.StaticText
    Accessible.name: (isError ? "Error: " : "") + shortText + (retryText !== "" ? ". " + retryText : "")
                     + (age !== "" ? ". " + age : "")
    Accessible.onPressAction: if (status.canExpand) status.showDetail = !status.showDetail

    background: Rectangle {
        radius: Theme.radius
        color: status.isError ? Theme.errorSurface : "transparent"
        border.color: status.isError ? Theme.error : "transparent"
        border.width: 3
    }
    Item {
        anchors.fill: parent
        Item {
            id: sign
            x: Theme.gap
            y: Theme.gap
            width: status.busy || status.isError ? Theme.fontBody * 2 : 0
            height: width
            BusyIndicator {
                anchors.fill: parent
                running: status.busy && status.visible
                visible: status.busy
            }
            IconGlyph {
                anchors.fill: parent
                visible: status.isError && !status.busy
                name: "error"
                color: Theme.error
            }
        }
        Column {
            id: column
            anchors.left: sign.right
            anchors.leftMargin: sign.width > 0 ? Theme.gap : Theme.gap / 2
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            y: Theme.gap
            spacing: 4
            Text {
                objectName: "statusMessage"
                width: parent.width
                visible: text !== ""
                text: (status.isError ? "Error: " : "") + status.shortText
                textFormat: Text.PlainText
                color: status.isError ? Theme.error : Theme.text
                font.pixelSize: Theme.fontCaption
                font.bold: status.isError
                // A host name or an address is one long word: it breaks rather than runs out.
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            }
            Text {
                objectName: "statusRetry"
                width: parent.width
                visible: text !== ""
                text: status.retryText
                textFormat: Text.PlainText
                color: Theme.textDim
                font.pixelSize: Theme.fontCaption
                wrapMode: Text.WordWrap
            }
            Text {
                width: parent.width
                visible: status.canExpand && status.showDetail
                text: status.message
                textFormat: Text.PlainText
                color: Theme.textDim
                font.pixelSize: Theme.fontCaption
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            }
            Text {
                width: parent.width
                visible: status.canExpand && !status.showDetail
                text: "Tap for details"
                wrapMode: Text.WordWrap
                color: Theme.textDim
                font.pixelSize: Theme.fontCaption
                font.italic: true
            }
            Text {
                objectName: "statusAge"
                width: parent.width
                visible: text !== ""
                text: status.age
                textFormat: Text.PlainText
                color: Theme.textDim
                font.pixelSize: Theme.fontCaption
                wrapMode: Text.WordWrap
            }
        }
    }
}
