/*
 * Fetches the news document, decodes it and spreads it over three article lists, the official
 * video grid and the separate video panel. Both the start step and the opening of the panel go
 * through `UpdateNews`, which lets one request run at a time; `fetch` then awaits the reply and
 * passes a good body to `Processjson`. Lists are replaced only after a document has decoded.
 * Thumbnails load separately, when the panel opens or when content arrives while it is open.
 */
#include "feeds/NewsControllerScript.h"

#include "app/Panel.h"
#include "feeds/VideosPanelScript.h"
#include "platform/Clock.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"

namespace lantern {
namespace {
    const QString kCat = QStringLiteral("news");
}

NewsControllerScript::NewsControllerScript(Deps deps, QObject* parent)
    : QObject(parent)
    , m_deps(std::move(deps))
    , m_panel(m_deps.panel)
{
}

NewsControllerScript::~NewsControllerScript() = default;

void NewsControllerScript::start()
{
    // A preference that was never stored counts as 1, so fetching at start is on by default.
    if (m_deps.prefs.getInt(QString::fromLatin1(kAutoNewsKey), 1) == 1) {
        UpdateNews(true);
    }
}

void NewsControllerScript::openAndLoad()
{
    if (!m_hasNews) {
        UpdateNews(false);
    }
    setBadge(false);
    if (m_panel) {
        m_panel->open();
    }
    // Covers only cells already present; when a fetch is still pending, `Processjson` loads the
    // thumbnails of the new cells.
    loadThumbnails();
}

void NewsControllerScript::loadThumbnails()
{
    for (int i = 0; i < m_videos.cellCount(); ++i) {
        m_videos.cell(i)->LoadThumb();
    }
}

void NewsControllerScript::UpdateNews(bool autoFetch)
{
    if (m_loading) {
        return;
    }
    setLoading(true);
    fetch(autoFetch);
}

QCoro::Task<> NewsControllerScript::fetch(bool autoFetch)
{
    // The controller can be destroyed while the request is pending, so no member may be touched
    // after the await until this pointer has been checked.
    QPointer<NewsControllerScript> self(this);
    setStatus(QStringLiteral("Fetching news..."));
    // The tick count makes the address differ between fetches, so a cache keyed by address does
    // not answer with an old document.
    const QString url = m_deps.newsUrl + QStringLiteral("?t=") + m_deps.clock.ticksText();
    HttpResponse response = co_await m_deps.http.get(url);
    if (!self) {
        co_return;
    }
    if (!response.ok()) {
        Log::warning(kCat, QStringLiteral("News request failed: %1").arg(response.error));
        setStatus(QStringLiteral("ERROR: ") + response.error + QStringLiteral(" | ") + response.text(), true);
    } else {
        Processjson(response.body, autoFetch);
    }
    // Reached after success and failure alike; if the flag stayed set, `UpdateNews` would turn
    // down every later fetch.
    setLoading(false);
}

bool NewsControllerScript::Processjson(const QByteArray& json, bool autoFetch)
{
    QString error;
    const std::optional<NewsData> parsed = decodeJson<NewsData>(json, &error);
    if (!parsed) {
        // What is shown stays; the status says why nothing new came.
        Log::warning(kCat, QStringLiteral("News document does not read: %1").arg(error));
        setStatus(QStringLiteral("ERROR: ") + error, true);
        return false;
    }
    const NewsData& doc = *parsed;
    clearContent();
    int count = 0;
    for (const NewsArticle& article : doc.news) {
        NewsListModel* list = getParentContent(article.type);
        if (!list) {
            // Articles of an unknown type are neither listed nor counted.
            continue;
        }
        auto row = std::make_unique<NewsPrefabScript>(m_deps.analytics, m_deps.device);
        row->init(article);
        list->append(std::move(row));
        ++count;
    }
    m_videos.setVideos(doc.officialYT, m_deps.cells);
    // The total covers listed articles and official video cells, not the curated lists: 4 articles
    // with one of unknown type, plus 2 cells, give 5.
    count += m_videos.cellCount();
    Log::info(kCat, QStringLiteral("News: %1").arg(count));
    if (m_deps.videosPanel) {
        m_deps.videosPanel->SetBRData(doc.dailyYT);
        m_deps.videosPanel->SetSTWData(doc.stwYT);
    }
    // Appending does not update a list's height, so each list is measured once after it is filled.
    for (NewsListModel* list : { &m_announcements, &m_forums, &m_insider }) {
        list->measure();
    }
    // Both members are set before `contentChanged`, because `hasNews` and `updatedText` are read
    // again on that signal.
    m_hasNews = true;
    m_fetchedAt = m_deps.clock.now();
    Q_EMIT contentChanged();
    // A document that arrives while the panel is open or opening shows its thumbnails now, not
    // only at the next opening.
    if (m_panel && m_panel->forward()) {
        loadThumbnails();
    }
    setStatus(QStringLiteral("Found %1 news.").arg(count));
    // Only the automatic fetch calls `isNew`. A manual fetch leaves the stored mark alone, so the
    // same document can still raise the badge at the next start.
    if (autoFetch) {
        setBadge(isNew(doc.updated));
    }
    return true;
}

NewsControllerScript::Type NewsControllerScript::newsType(const QString& type)
{
    if (type == QLatin1String("Announcement")) {
        return Announcement;
    }
    if (type == QLatin1String("Forums")) {
        return Forums;
    }
    if (type == QLatin1String("SkarveldInsider")) {
        return Insider;
    }
    return Other;
}

NewsListModel* NewsControllerScript::getParentContent(const QString& type)
{
    switch (newsType(type)) {
    case Announcement:
        return &m_announcements;
    case Forums:
        return &m_forums;
    case Insider:
        return &m_insider;
    case Other:
        break;
    }
    return nullptr;
}

bool NewsControllerScript::isNew(const QString& updated)
{
    const QString key = QString::fromLatin1(kLastUpdatedKey);
    // Any difference counts as new, since the marks are compared as text and not by date. With "A"
    // stored, "B" returns true and is stored; a second "B" returns false.
    if (m_deps.prefs.getString(key) == updated) {
        return false;
    }
    m_deps.prefs.setString(key, updated);
    return true;
}

void NewsControllerScript::clearContent()
{
    m_announcements.clear();
    m_forums.clear();
    m_insider.clear();
    m_videos.clear();
}

void NewsControllerScript::setLoading(bool on)
{
    if (on != m_loading) {
        m_loading = on;
        Q_EMIT loadingChanged();
    }
}

void NewsControllerScript::setStatus(const QString& text, bool failed)
{
    // Text and failure flag share one signal, so a change in either must emit it.
    if (text != m_statusText || failed != m_failed) {
        m_statusText = text;
        m_failed = failed;
        Q_EMIT statusTextChanged();
    }
}

QString NewsControllerScript::updatedText() const
{
    if (!m_fetchedAt.isValid()) {
        return {};
    }
    return QStringLiteral("Updated ") + m_fetchedAt.toString(QStringLiteral("HH:mm"));
}

void NewsControllerScript::setBadge(bool on)
{
    if (on != m_newBadge) {
        m_newBadge = on;
        Q_EMIT newBadgeChanged();
    }
}

} // namespace lantern
