import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Lantern.Feeds
import Lantern.Shell

// The news panel: the fetch status with the data's age (and a retry after a failure), and four tabs (announcements, forum
// posts, insider articles and the official channel's latest videos), each a scrolling list.
PanelFrame {
    id: panel
    required property NewsControllerScript controller
    title: "News"
    // An empty list after a failed fetch says so rather than that there is no news.
    readonly property string failedText: "The news could not be fetched. Try again above."

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.pad
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap
            StatusView {
                objectName: "newsStatus"
                Layout.fillWidth: true
                phase: panel.controller.loading ? "loading" : panel.controller.failed ? "error" : "ready"
                message: panel.controller.loading ? "Fetching news…" : panel.controller.statusText
                age: panel.controller.updatedText
            }
            LanternButton {
                objectName: "feedRetry"
                visible: panel.controller.failed && !panel.controller.loading
                glyph: "refresh"
                text: "Try again"
                onClicked: panel.controller.UpdateNews(false)
            }
        }

        TabBar {
            id: tabs
            objectName: "newsTabs"
            Layout.fillWidth: true
            background: Rectangle { color: Theme.surface; radius: Theme.radius }
            NewsTabButton { label: "Announcements"; count: panel.controller.announcements.count }
            NewsTabButton { label: "Forums"; count: panel.controller.forums.count }
            NewsTabButton { label: "Insider"; count: panel.controller.insider.count }
            NewsTabButton { label: "Videos"; count: panel.controller.videos.cellCount }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex
            NewsList {
                rows: panel.controller.announcements
                busy: panel.controller.loading
                emptyText: panel.controller.failed ? panel.failedText : "No announcements right now."
            }
            NewsList {
                rows: panel.controller.forums
                busy: panel.controller.loading
                emptyText: panel.controller.failed ? panel.failedText : "No forum posts right now."
            }
            NewsList {
                rows: panel.controller.insider
                busy: panel.controller.loading
                emptyText: panel.controller.failed ? panel.failedText : "No insider articles right now."
            }
            VideoGrid {
                rows: panel.controller.videos
                busy: panel.controller.loading
                emptyText: panel.controller.failed ? panel.failedText : "No videos right now."
            }
        }
    }
}
