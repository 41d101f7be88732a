/*
 * Fetches pictures from disk or network and hands them, decoded, to their requesters. Requests
 * wait in three queues; a frame starts at most one, and a shared mark holds the queues back while
 * it is being fetched. The cached route stores a download in the images folder and reads it back,
 * falling back to a direct download if the read fails. Icons bypass the queues and are downloaded
 * in the background. After enough queued downloads, trim hooks run and free heap is released. The
 * coroutines check that the cache still exists after each wait before touching its members.
 */
#include "images/ImageCache.h"

#include "images/ImageFileName.h"
#include "images/SpriteResolver.h"
#include "platform/FileStore.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/QmlInstances.h"
#include "platform/RegisteredInstance.h"
#include "platform/ResidentMemory.h"
#include "platform/Scheduler.h"
#include "platform/Settings.h"

#include <QUrl>

namespace lantern {
namespace {

    const QString kCategory = QStringLiteral("images");
    const QString kImagesFolder = QStringLiteral("images");
    const QString kIconsFolder = QStringLiteral("icons");

    // Rounds numerator / denominator to a whole number, a half going to the even neighbour.
    qint64 divideHalfToEven(qint64 numerator, qint64 denominator)
    {
        const qint64 quotient = numerator / denominator;
        // Comparing twice the remainder with the denominator finds the half without fractions. 5 /
        // 2 is a tie with quotient 2, which is even and stays; 7 / 2 is a tie with quotient 3,
        // which becomes 4. Both arguments must be non-negative and the denominator above 0.
        const qint64 twiceRemainder = 2 * (numerator % denominator);
        if (twiceRemainder > denominator || (twiceRemainder == denominator && quotient % 2 != 0)) {
            return quotient + 1;
        }
        return quotient;
    }

    // A number in tenths in its shortest form: 10240 gives "1024", 5125 gives "512.5".
    QString tenthsText(qint64 tenths)
    {
        return tenths % 10 == 0 ? QString::number(tenths / 10)
                                : QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
    }

} // namespace

ImageCache::ImageCache(HttpClient& http, FileStore& files, Scheduler& scheduler, PrefStore& prefs,
    const Settings& settings, QObject* parent)
    : QObject(parent)
    , m_http(http)
    , m_files(files)
    , m_scheduler(scheduler)
    , m_prefs(prefs)
    , m_settings(settings)
    , m_debugLog(settings.getInt(QStringLiteral("imageDebugLog")) == 1)
{
    // The queues move only on frames, so a requester is not called back from inside its own
    // request call.
    connect(&scheduler, &Scheduler::frame, this, [this] { Update(); });
}

ImageCache::~ImageCache()
{
    RegisteredInstance<ImageCache>::unregister(this);
}

ImageCache* ImageCache::create(QQmlEngine* engine, QJSEngine*)
{
    return QmlInstances::lookup<ImageCache>(engine);
}

ImageCache* ImageCache::GetInstance()
{
    return RegisteredInstance<ImageCache>::instance();
}

void ImageCache::start()
{
    RefreshCacheSize();
    // The flag is cleared after the purge, so the stored pictures are not thrown away at every
    // start.
    if (m_prefs.isFlagSet(QString::fromLatin1(kFirstPurgeKey), 1)) {
        deleteFiles();
        m_prefs.setInt(QString::fromLatin1(kFirstPurgeKey), 0);
    }
}

void ImageCache::GetSpriteFromURL(const QString& url, ImageCacheRequester* requester)
{
    enqueue(m_spriteQueueCached, url, requester);
}

void ImageCache::GetSpriteFromURLUncached(const QString& url, ImageCacheRequester* requester)
{
    enqueue(m_spriteQueueUncached, url, requester);
}

void ImageCache::GetSpriteFromCache(const QString& url, ImageCacheRequester* requester)
{
    enqueue(m_spriteQueueCachedOnly, url, requester);
}

void ImageCache::enqueue(Queue& queue, const QString& url, ImageCacheRequester* requester)
{
    if (!requester) {
        return;
    }
    // The lifetime handle is stored beside the raw pointer because the requester may be destroyed
    // while it waits; the pointer may be used only after requesterAlive(). Equal addresses are not
    // merged, so each requester gets its own answer.
    queue.push_back(SpriteQueueEntry { url, requester, requester->lifetime() });
}

size_t ImageCache::queued() const
{
    return m_spriteQueueCachedOnly.size() + m_spriteQueueCached.size() + m_spriteQueueUncached.size();
}

void ImageCache::Update()
{
    // One request at a time: nothing is taken from a queue until the running loader has cleared
    // the mark.
    if (m_isExecuting) {
        return;
    }
    // The count restarts before the cleanup, which is not awaited and finishes beside the queues.
    if (m_downloads > kDownloadsBeforeCleanup) {
        m_downloads = 0;
        clearMemory();
    }
    // The order is a priority: a later queue is reached only when the earlier ones started
    // nothing. A dropped entry counts as nothing started, so the next queue still gets its turn in
    // the same frame.
    if (serveFront(m_spriteQueueCachedOnly, Kind::FileCacheOnly, "UnCached Queue Not Empty.")) {
        return;
    }
    if (serveFront(m_spriteQueueCached, Kind::Cached, "Cached Queue Not Empty.")) {
        return;
    }
    serveFront(m_spriteQueueUncached, Kind::Uncached, "UnCached Queue Not Empty.");
}

bool ImageCache::serveFront(Queue& queue, Kind kind, const char* notEmptyLine)
{
    if (queue.empty()) {
        return false;
    }
    if (m_debugLog) {
        debug(QString::fromLatin1(notEmptyLine));
    }
    // Copied, because pop_front destroys the queue's own entry.
    const SpriteQueueEntry entry = queue.front();
    queue.pop_front();
    // A requester that is gone wants nothing any more.
    if (!entry.requesterAlive() || !entry.requester->isWanted(entry.url)) {
        debug(QStringLiteral("No longer wanted: ") + entry.url);
        return false;
    }
    if (m_debugLog) {
        debug(QStringLiteral("Image wanted, starting Download."));
    }
    // Set before the loader is called: a picture already on disk is loaded without any wait, and
    // the loader clears the mark before it returns. Setting it afterwards would block the queues
    // for good.
    m_isExecuting = true;
    switch (kind) {
    case Kind::FileCacheOnly:
        getSpriteFromFileCacheOnly(entry);
        break;
    case Kind::Cached:
        ++m_downloads;
        getSpriteFromURLCached(entry);
        break;
    case Kind::Uncached:
        ++m_downloads;
        getSpriteFromURLUncached(entry, true);
        break;
    }
    return true;
}

QString ImageCache::cachePathFor(const QString& url) const
{
    // The cached and the cache-only route both use this path, which is how one finds what the
    // other stored.
    const QString raw = rawCacheFileName(url, m_settings.get(QStringLiteral("shopImageHost")));
    return kImagesFolder + QLatin1Char('/') + safePictureFileName(raw);
}

// The entry is taken by value because the coroutine outlives the caller's local copy once it waits
// for the network.
QCoro::Task<> ImageCache::getSpriteFromURLCached(SpriteQueueEntry entry)
{
    QPointer<ImageCache> self(this);
    const QString path = cachePathFor(entry.url);
    // With the file present the network is skipped, so a stored picture is not checked for a newer
    // version.
    if (!m_files.exists(path)) {
        const HttpResponse response = co_await m_http.get(entry.url);
        if (!self) {
            co_return;
        }
        // A failed download or write does not end the request: the read below then finds no file
        // and leads to the direct download.
        if (!response.ok()) {
            debug(QStringLiteral("Error Download File: ") + response.error);
            if (entry.requesterAlive()) {
                entry.requester->onError(QString::fromLatin1(kDownloadFailed));
            }
        } else {
            m_files.makeDir(kImagesFolder);
            QString error;
            if (m_files.write(path, response.body, &error)) {
                debug(QStringLiteral("File Downloaded: ") + path.mid(kImagesFolder.size() + 1));
            } else {
                debug(error);
            }
        }
    }
    QString error;
    const std::optional<QByteArray> bytes = m_files.read(path, &error);
    // Cleared before the fallback and the delivery, so the next frame may serve another request
    // while the fallback is still downloading.
    m_isExecuting = false;
    if (!bytes) {
        // No usable file: one more try straight from the network, outside the queues.
        debug(QStringLiteral("Error Load File: ") + error);
        // Passing false leaves the mark alone, since it may belong to another request by the time
        // the answer comes.
        getSpriteFromURLUncached(entry, false);
        co_return;
    }
    deliver(entry, *bytes);
}

QCoro::Task<> ImageCache::getSpriteFromURLUncached(SpriteQueueEntry entry, bool ownsServingMark)
{
    QPointer<ImageCache> self(this);
    const HttpResponse response = co_await m_http.get(entry.url);
    if (!self) {
        co_return;
    }
    // The cached loader's fallback runs beside the queue: it must not clear the mark of the
    // request that is being served by now.
    if (ownsServingMark) {
        m_isExecuting = false;
    }
    if (!response.ok()) {
        debug(QStringLiteral("Error Download File: ") + response.error);
        if (entry.requesterAlive()) {
            entry.requester->onError(QString::fromLatin1(kDownloadFailed));
        }
        co_return;
    }
    // The bytes go straight to the requester and are not written to the images folder.
    deliver(entry, response.body);
}

void ImageCache::getSpriteFromFileCacheOnly(const SpriteQueueEntry& entry)
{
    const QString path = cachePathFor(entry.url);
    // A missing or unreadable file ends the request without a call to the requester and without a
    // download.
    if (m_files.exists(path)) {
        QString error;
        if (const std::optional<QByteArray> bytes = m_files.read(path, &error)) {
            deliver(entry, *bytes);
        } else {
            debug(QStringLiteral("Error Load File: ") + error);
        }
    }
    m_isExecuting = false;
}

void ImageCache::deliver(const SpriteQueueEntry& entry, const QByteArray& bytes)
{
    QImage picture = QImage::fromData(bytes);
    if (picture.isNull()) {
        // What does not decode shows as the unknown picture rather than as nothing.
        debug(QStringLiteral("Picture did not decode: ") + entry.url);
        // Decoded at the first failure and kept for later ones.
        if (m_unknown.isNull()) {
            m_unknown = SpriteResolver::decodeUnknown();
        }
        picture = m_unknown;
    }
    // Checked again here, because the requester may have gone during the download. It gets the
    // size of the picture it is handed, which for the unknown picture is not that of the requested
    // one.
    if (entry.requesterAlive()) {
        entry.requester->SpriteLoaded(picture, picture.width(), picture.height(), entry.url);
    }
}

QString ImageCache::iconPath(const QString& iconName)
{
    return kIconsFolder + QLatin1Char('/') + safePictureFileName(iconName + QStringLiteral(".png"));
}

bool ImageCache::iconAvailable(const QString& iconName)
{
    if (iconName.isEmpty()) {
        return false;
    }
    if (m_files.exists(iconPath(iconName))) {
        return true;
    }
    // Asking again while the icon is on its way starts no second download. The answer stays false
    // until the file is on disk, so callers have to ask again.
    if (!m_iconsDownloading.contains(iconName)) {
        downloadIcon(iconName);
    }
    return false;
}

std::optional<QImage> ImageCache::GetIconBackgroundDownload(const QString& iconName)
{
    // No value covers an empty name, an icon not yet on disk and a file that cannot be read or
    // decoded. Unlike queued pictures, icons get no unknown picture in their place.
    if (!iconAvailable(iconName)) {
        return std::nullopt;
    }
    QString error;
    const std::optional<QByteArray> bytes = m_files.read(iconPath(iconName), &error);
    if (!bytes) {
        debug(QStringLiteral("Error Load File: ") + error);
        return std::nullopt;
    }
    QImage picture = QImage::fromData(*bytes);
    if (picture.isNull()) {
        debug(QStringLiteral("Picture did not decode: ") + iconPath(iconName));
        return std::nullopt;
    }
    return picture;
}

QCoro::Task<> ImageCache::downloadIcon(QString iconName)
{
    QPointer<ImageCache> self(this);
    debug(QStringLiteral("Starting Background Download for Icon: ") + iconName);
    // Entered before the first wait, so a repeated request already finds the name in the set.
    m_iconsDownloading.insert(iconName);
    // The name is one path segment of the address, whatever characters it holds.
    const QString url = m_settings.get(QStringLiteral("iconBaseUrl"))
        + QString::fromLatin1(QUrl::toPercentEncoding(iconName)) + QStringLiteral(".png");
    const HttpResponse response = co_await m_http.get(url);
    if (!self) {
        co_return;
    }
    if (!response.ok()) {
        debug(QStringLiteral("Error Download Icon ") + iconName + QStringLiteral(": ") + response.error);
        co_return;
    }
    m_files.makeDir(kIconsFolder);
    QString error;
    if (m_files.write(iconPath(iconName), response.body, &error)) {
        debug(QStringLiteral("Icon Downloaded: ") + iconName);
    } else {
        debug(error);
    }
}

void ImageCache::addMemoryTrimHook(std::function<void()> hook)
{
    if (hook) {
        m_trimHooks.push_back(std::move(hook));
    }
}

QCoro::Task<> ImageCache::clearMemory()
{
    QPointer<ImageCache> self(this);
    debug(QStringLiteral("Attempting to unload old assets..."));
    const qint64 before = residentBytes();
    // A hook must not add another hook, since a growing vector would invalidate this loop.
    for (const auto& hook : m_trimHooks) {
        hook();
    }
    // Objects the hooks scheduled for deletion go on the next pass of the loop.
    co_await m_scheduler.sleep(0);
    if (!self) {
        co_return;
    }
    // Runs after the wait so that the memory of objects deleted meanwhile can be given back too,
    // and before the second measurement so that the difference includes it.
    releaseFreeHeap();
    const qint64 after = residentBytes();
    debug(
        QStringLiteral("Memory unload done. Before: %1 After: %2 Diff: %3").arg(before).arg(after).arg(after - before));
    Q_EMIT memoryCleaned(before, after);
}

QString ImageCache::formatCacheSize(qint64 bytes)
{
    // Working in tenths keeps one decimal in whole numbers: 1536 bytes give 15, shown as "1.5 KB".
    const qint64 kiloTenths = divideHalfToEven(bytes * 10, 1024);
    // Exactly 1024 KB is still shown in KB. 1572864 bytes give 15360 tenths, which divided by 1024
    // make 15, shown as "1.5 MB".
    if (kiloTenths > 10240) {
        return tenthsText(divideHalfToEven(kiloTenths, 1024)) + QStringLiteral(" MB");
    }
    return tenthsText(kiloTenths) + QStringLiteral(" KB");
}

void ImageCache::RefreshCacheSize()
{
    debug(QStringLiteral("Cache Path: ") + m_files.path(kImagesFolder));
    // Makes sure the folder exists before it is measured, also right after deleteFiles has removed
    // it.
    m_files.makeDir(kImagesFolder);
    const QString label = formatCacheSize(m_files.totalSize(kImagesFolder));
    debug(QStringLiteral("Cache Size: ") + label);
    if (label != m_cacheSize) {
        m_cacheSize = label;
        Q_EMIT cacheSizeChanged();
    }
}

void ImageCache::deleteFiles()
{
    // Only the images folder goes; downloaded icons stay. The refresh then recreates the folder
    // and updates the label.
    m_files.removeRecursive(kImagesFolder);
    RefreshCacheSize();
}

void ImageCache::debug(const QString& text) const
{
    Log::debug(kCategory, text);
}

} // namespace lantern
