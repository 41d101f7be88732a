#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <qcoro/qcorotask.h>

namespace lantern {

class FileStore;
class HttpClient;
class Settings;

/// The icons of the apps-and-contacts page: a shipped picture when there is one, otherwise the
/// copy in the private "images/" folder, downloaded from the second server when missing. Icon
/// names come from a served list, so a name that is not a plain file name is refused.
class ContactAppImgHandler : public QObject {
    Q_OBJECT
public:
    /// The decoded picture and an image source a view can show it from.
    using Callback = std::function<void(const QImage& picture, const QString& source)>;

    ContactAppImgHandler(HttpClient& http, FileStore& files, const Settings& settings, QObject* parent = nullptr);

    /// When the view starts: makes the "images/" folder.
    void start();
    /// Hands the icon to `callback`: at once when shipped, after reading or downloading otherwise.
    /// Nothing is handed over when the icon cannot be had, or once `context` is gone.
    void GetIcon(const QString& iconName, QObject* context, Callback callback);

    [[nodiscard]] static QString shippedPath(const QString& iconName);
    [[nodiscard]] static QString privatePath(const QString& iconName);

private:
    QCoro::Task<> fetch(QString iconName, QPointer<QObject> context, Callback callback);

    HttpClient& m_http;
    FileStore& m_files;
    const Settings& m_settings;
};

} // namespace lantern
