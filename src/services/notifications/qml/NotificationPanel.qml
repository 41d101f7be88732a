import QtQuick
import Lantern.Notifications
import Lantern.Shell

// The notifications panel: the token state with its Connect button, the item-shop topic, the
// five sections of topics from the data set, and the diagnostics. The whole body scrolls.
PanelPage {
    id: panel
    required property NotificationPanelScript controller
    title: "Notifications"
    maxContentWidth: Theme.readableWidth

    Column {
        objectName: "notificationsScroll"
        width: parent.width
        spacing: Theme.pad

        TokenStatus { width: parent.width; controller: panel.controller }
        ShopTopicRow { width: parent.width; controller: panel.controller }
        Text {
            width: parent.width
            visible: !panel.controller.setupDone
            text: "The topics appear here once this device has its push token."
            color: Theme.textDim
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontBody
        }
        TopicSection { width: parent.width; title: "Llama"; topics: panel.controller.llamaTopics }
        TopicSection { width: parent.width; title: "Low-value alerts"; topics: panel.controller.lowAlertTopics }
        TopicSection { width: parent.width; title: "High-value alerts"; topics: panel.controller.highAlertTopics }
        TopicSection { width: parent.width; title: "Storms"; topics: panel.controller.stormTopics }
        TopicSection { width: parent.width; title: "Group missions"; topics: panel.controller.groupTopics }
        Diagnostics { width: parent.width; debug: panel.controller.debug }
        Text {
            objectName: "setupProgress"
            width: parent.width
            visible: text !== ""
            text: panel.controller.statusText
            color: Theme.textDim
            horizontalAlignment: Text.AlignRight
            font.pixelSize: Theme.fontSmall
        }
    }
}
