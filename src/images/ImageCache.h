#pragma once

#include "images/ImageCacheRequester.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

class QJSEngine;
class QQmlEngine;

namespace lantern {

class FileStore;
class HttpClient;
class PrefStore;
class Scheduler;
class Settings;

/// Turns picture addresses into pictures for the views that show remote images. Requests wait in
/// three queues (file cache only, cached, uncached, served in that order), one at a time and at
/// most one started per frame; the cached kind keeps the download in "images/" so the next
/// request needs no network. Small named icons are fetched in the background into "icons/", once
/// per icon per run. The cache holds no decoded picture itself; after every 41 queued downloads it
/// asks the view layer to let go of pictures nothing shows any more.
class ImageCache : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString cacheSize READ cacheSize NOTIFY cacheSizeChanged)
public:
    static constexpr const char* kFirstPurgeKey = "FIRST_IMG_PURGE";
    static constexpr const char* kDownloadFailed = "Failed to download file.";
    /// Queued downloads after which the memory cleanup runs (the count must pass it).
    static constexpr int kDownloadsBeforeCleanup = 40;

    ImageCache(HttpClient& http, FileStore& files, Scheduler& scheduler, PrefStore& prefs, const Settings& settings,
        QObject* parent = nullptr);
    ~ImageCache() override;

    /// The app's cache, for the views (its size label and the button that empties it).
    static ImageCache* create(QQmlEngine* engine, QJSEngine* js);

    /// The cache the composition root made and registered; none before it has. Code that is
    /// handed the cache uses that one; this is for callers that are not.
    [[nodiscard]] static ImageCache* GetInstance();

    /// Refreshes the size label and purges the file cache once on the first start.
    void start();

    void GetSpriteFromURL(const QString& url, ImageCacheRequester* requester);
    void GetSpriteFromURLUncached(const QString& url, ImageCacheRequester* requester);
    void GetSpriteFromCache(const QString& url, ImageCacheRequester* requester);

    /// The icon from "icons/" if it is there (none when it does not read or decode); otherwise
    /// none, after starting its background download unless one was started in this run.
    [[nodiscard]] std::optional<QImage> GetIconBackgroundDownload(const QString& iconName);
    /// Like GetIconBackgroundDownload but only tests for the file: true when the icon is on disk.
    [[nodiscard]] bool iconAvailable(const QString& iconName);
    /// Path of an icon below the private folder ("icons/<safe name>.png").
    [[nodiscard]] static QString iconPath(const QString& iconName);

    /// Empties the file cache and refreshes the size label.
    Q_INVOKABLE void deleteFiles();
    Q_INVOKABLE void RefreshCacheSize();
    [[nodiscard]] QString cacheSize() const { return m_cacheSize; }
    /// "0 KB", "512.5 KB", "1 MB": kilobytes to one decimal (half to even), megabytes above 1024 KB.
    [[nodiscard]] static QString formatCacheSize(qint64 bytes);

    /// The file below the private folder that caches `url` ("images/<safe name>").
    [[nodiscard]] QString cachePathFor(const QString& url) const;

    /// Steps of the memory cleanup that the view layer adds (trim the QML engines' caches and
    /// the like). Each runs on every cleanup.
    void addMemoryTrimHook(std::function<void()> hook);

    /// Queue lengths and serving state, for the views' progress and for tests.
    [[nodiscard]] bool isExecuting() const { return m_isExecuting; }
    [[nodiscard]] int downloads() const { return m_downloads; }
    [[nodiscard]] size_t queued() const;

    /// Serves the queues; called on every frame tick.
    void Update();

Q_SIGNALS:
    void cacheSizeChanged();
    /// A memory cleanup finished; the figures are the process's resident bytes.
    void memoryCleaned(qint64 before, qint64 after);

private:
    enum class Kind { FileCacheOnly, Cached, Uncached };
    struct SpriteQueueEntry {
        QString url;
        ImageCacheRequester* requester = nullptr;
        std::weak_ptr<const void> alive;
        [[nodiscard]] bool requesterAlive() const { return requester && !alive.expired(); }
    };
    using Queue = std::deque<SpriteQueueEntry>;

    void enqueue(Queue& queue, const QString& url, ImageCacheRequester* requester);
    bool serveFront(Queue& queue, Kind kind, const char* notEmptyLine);
    QCoro::Task<> getSpriteFromURLCached(SpriteQueueEntry entry);
    QCoro::Task<> getSpriteFromURLUncached(SpriteQueueEntry entry, bool ownsServingMark);
    void getSpriteFromFileCacheOnly(const SpriteQueueEntry& entry);
    QCoro::Task<> downloadIcon(QString iconName);
    QCoro::Task<> clearMemory();
    void deliver(const SpriteQueueEntry& entry, const QByteArray& bytes);
    void debug(const QString& text) const;

    HttpClient& m_http;
    FileStore& m_files;
    Scheduler& m_scheduler;
    PrefStore& m_prefs;
    const Settings& m_settings;
    Queue m_spriteQueueCachedOnly;
    Queue m_spriteQueueCached;
    Queue m_spriteQueueUncached;
    bool m_isExecuting = false;
    int m_downloads = 0;
    bool m_debugLog = false;
    QSet<QString> m_iconsDownloading;
    QString m_cacheSize;
    std::vector<std::function<void()>> m_trimHooks;
    QImage m_unknown;
};

} // namespace lantern
