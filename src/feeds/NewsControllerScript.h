#pragma once

#include "app/Panel.h"
#include "feeds/NewsListModel.h"
#include "feeds/Records.h"
#include "feeds/VideoGridModel.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

namespace lantern {

class Clock;
class Device;
class AnalyticsGateway;
class HttpClient;
class PrefStore;
class VideosPanelScript;

/// The news panel: fetches the maker's news document (at start when "AUTO_NEWS" is 1, else at the
/// first opening), lists its articles by type (announcements, forum posts, insider articles),
/// lays the official videos out two to a row, and hands the two curated video lists to the video
/// panel. The "new" badges of the news buttons show after a start that saw a changed document.
/// A failed fetch or a document that does not read shows its status and keeps the lists shown.
class NewsControllerScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the news panel")
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool hasNews READ hasNews NOTIFY contentChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    /// The last fetch failed or brought a document that does not read.
    Q_PROPERTY(bool failed READ failed NOTIFY statusTextChanged)
    /// When the lists shown were fetched ("Updated 14:05"), empty before the first document.
    Q_PROPERTY(QString updatedText READ updatedText NOTIFY contentChanged)
    Q_PROPERTY(bool newBadge READ newBadge NOTIFY newBadgeChanged)
    Q_PROPERTY(lantern::NewsListModel* announcements READ announcements CONSTANT)
    Q_PROPERTY(lantern::NewsListModel* forums READ forums CONSTANT)
    Q_PROPERTY(lantern::NewsListModel* insider READ insider CONSTANT)
    Q_PROPERTY(lantern::VideoGridModel* videos READ videos CONSTANT)
public:
    static constexpr const char* kAutoNewsKey = "AUTO_NEWS";
    static constexpr const char* kLastUpdatedKey = "LAST_NEWS_UPDATED";
    enum Type { Other = -1, Announcement = 0, Forums = 1, Insider = 2 };

    struct Deps {
        HttpClient& http;
        const Clock& clock;
        PrefStore& prefs;
        Device& device;
        AnalyticsGateway& analytics;
        /// The news document's address (the setting "newsUrl").
        QString newsUrl;
        VideoCellServices cells;
        /// The news panel, opened by `openAndLoad`.
        Panel* panel = nullptr;
        /// Receives the curated video lists; may be null.
        VideosPanelScript* videosPanel = nullptr;
    };

    explicit NewsControllerScript(Deps deps, QObject* parent = nullptr);
    ~NewsControllerScript() override;

    /// When the view starts: fetches when "AUTO_NEWS" is 1.
    void start();
    /// The news buttons: fetches if nothing is shown yet, hides the badges, opens the panel and
    /// loads the thumbnails of the cells present.
    Q_INVOKABLE void openAndLoad();
    /// Starts a fetch unless one is in flight; `autoFetch` for the fetch made at start.
    Q_INVOKABLE void UpdateNews(bool autoFetch = false);
    /// Reads a document and fills the lists; false when it does not read.
    bool Processjson(const QByteArray& json, bool autoFetch);
    [[nodiscard]] static Type newsType(const QString& type);
    [[nodiscard]] NewsListModel* getParentContent(const QString& type);
    /// True once per new `updated` mark (remembering it).
    bool isNew(const QString& updated);
    void clearContent();

    [[nodiscard]] bool loading() const { return m_loading; }
    [[nodiscard]] bool hasNews() const { return m_hasNews; }
    [[nodiscard]] QString statusText() const { return m_statusText; }
    [[nodiscard]] bool failed() const { return m_failed; }
    [[nodiscard]] QString updatedText() const;
    [[nodiscard]] bool newBadge() const { return m_newBadge; }
    [[nodiscard]] NewsListModel* announcements() { return &m_announcements; }
    [[nodiscard]] NewsListModel* forums() { return &m_forums; }
    [[nodiscard]] NewsListModel* insider() { return &m_insider; }
    [[nodiscard]] VideoGridModel* videos() { return &m_videos; }

Q_SIGNALS:
    void loadingChanged();
    void contentChanged();
    void statusTextChanged();
    void newBadgeChanged();

private:
    QCoro::Task<> fetch(bool autoFetch);
    void loadThumbnails();
    void setLoading(bool on);
    void setStatus(const QString& text, bool failed = false);
    void setBadge(bool on);

    Deps m_deps;
    QPointer<Panel> m_panel;
    NewsListModel m_announcements;
    NewsListModel m_forums;
    NewsListModel m_insider;
    VideoGridModel m_videos;
    bool m_loading = false;
    bool m_hasNews = false;
    bool m_newBadge = false;
    bool m_failed = false;
    QString m_statusText;
    QDateTime m_fetchedAt;
};

} // namespace lantern
