/*
 * Turns an icon name into a decoded picture and a source text for the views. GetIcon() checks the
 * name and answers from the bundled resources within the call when it can; otherwise it starts the
 * coroutine fetch(). That one downloads the file only if no private copy exists, then reads the
 * copy back from disk, so new and kept icons share one loading path. A failure is logged and the
 * callback is not run.
 */
#include "app/links/ContactAppImgHandler.h"

#include "platform/FileStore.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/Settings.h"

#include <QUrl>

namespace lantern {
namespace {

    const QString kCategory = QStringLiteral("contactapps");

    void debug(const QString& text)
    {
        Log::debug(kCategory, text);
    }

} // namespace

ContactAppImgHandler::ContactAppImgHandler(
    HttpClient& http, FileStore& files, const Settings& settings, QObject* parent)
    : QObject(parent)
    , m_http(http)
    , m_files(files)
    , m_settings(settings)
{
}

void ContactAppImgHandler::start()
{
    m_files.makeDir(QStringLiteral("images"));
}

QString ContactAppImgHandler::shippedPath(const QString& iconName)
{
    return QStringLiteral("Images/ContactApps/") + iconName + QStringLiteral(".png");
}

QString ContactAppImgHandler::privatePath(const QString& iconName)
{
    return QStringLiteral("images/") + iconName + QStringLiteral(".png");
}

void ContactAppImgHandler::GetIcon(const QString& iconName, QObject* context, Callback callback)
{
    // The name becomes part of a resource path, a private file path and a download address, so the
    // check stands before all three.
    if (!isPlainFileName(iconName)) {
        Log::warning(kCategory, QStringLiteral("Refused icon name: ") + iconName);
        return;
    }
    const QString shipped = shippedPath(iconName);
    if (FileStore::resourceExists(shipped)) {
        const auto bytes = FileStore::readResource(shipped);
        // The callback runs before GetIcon() returns here, so callers must be ready for it during
        // the call.
        callback(bytes ? QImage::fromData(*bytes) : QImage(), QStringLiteral("qrc:/") + shipped);
        return;
    }
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without an
    // owner.
    fetch(iconName, QPointer<QObject>(context), std::move(callback));
}

QCoro::Task<> ContactAppImgHandler::fetch(QString iconName, QPointer<QObject> context, Callback callback)
{
    // The handler can be destroyed while the request is out, so no member may be touched after the
    // await until this pointer is checked.
    QPointer<ContactAppImgHandler> self(this);
    debug(QStringLiteral("Starting Download for Icon: ") + iconName);
    const QString path = privatePath(iconName);
    if (!m_files.exists(path)) {
        const QString url = m_settings.get(QStringLiteral("contactImgBaseUrl")) + iconName + QStringLiteral(".png");
        const HttpResponse response = co_await m_http.get(url);
        if (!self) {
            co_return;
        }
        if (!response.ok()) {
            debug(QStringLiteral("Error Download File: ") + response.error);
        } else if (QImage::fromData(response.body).isNull()) {
            // Kept files are never fetched again, so a body that is no picture is not kept.
            debug(QStringLiteral("Error Download File: not a picture: ") + iconName);
        } else {
            QString error;
            if (m_files.write(path, response.body, &error)) {
                debug(QStringLiteral("File Downloaded: ") + iconName);
            } else {
                debug(QStringLiteral("Error Writing File ") + iconName + QStringLiteral(" : ") + error);
            }
        }
    }
    QString error;
    // This is reached after a failed download or write too; the read then fails and its error is
    // logged.
    const auto bytes = m_files.read(path, &error);
    const QImage picture = bytes ? QImage::fromData(*bytes) : QImage();
    if (picture.isNull()) {
        debug(QStringLiteral("Error Load File: ") + (bytes ? QStringLiteral("not a picture: ") + path : error));
        co_return;
    }
    // The context is tested only now, so a download outlives the row that asked for it and the
    // file is still kept for the next one.
    if (context) {
        callback(picture, QUrl::fromLocalFile(m_files.path(path)).toString());
    }
}

} // namespace lantern
