/*
 * Carries out device requests with what a desktop offers, logging most of them. Mail is turned
 * into a link and goes through openUrl, so one scheme check covers both, and share ends in a
 * toast. Toasts are not drawn here, only signalled.
 */
#include "platform/Device.h"

#include "platform/Log.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QSysInfo>
#include <QUrl>

namespace lantern {
namespace {
    const QString kCat = QStringLiteral("device");
}

void DesktopDevice::openUrl(const QString& url)
{
    Log::info(kCat, QStringLiteral("Open URL: %1").arg(url));
    // QUrl lower-cases the scheme while parsing, so "HTTPS:" passes the comparisons below.
    const QUrl parsed(url);
    // Only web and mail links leave the app; anything else from a data file is refused.
    if (!parsed.isValid()
        || !(parsed.scheme() == QLatin1String("https") || parsed.scheme() == QLatin1String("http")
            || parsed.scheme() == QLatin1String("mailto"))) {
        Log::warning(kCat, QStringLiteral("Refused to open %1").arg(url));
        return;
    }
    // Setting the variable, even to an empty value, keeps the logging and the scheme check but
    // opens nothing.
    if (qEnvironmentVariableIsSet("LANTERN_NO_BROWSER")) {
        return;
    }
    QDesktopServices::openUrl(parsed);
}

void DesktopDevice::share(const QString& text, const QString& url, const QString& subject)
{
    Log::info(kCat, QStringLiteral("Share: %1 | %2 | %3").arg(subject, text, url));
    if (auto* clipboard = QGuiApplication::clipboard()) {
        QString joined = text;
        if (!url.isEmpty()) {
            // Text and link go on separate lines; without text the link stands alone. The subject
            // appears only in the log.
            joined += (joined.isEmpty() ? QString() : QStringLiteral("\n")) + url;
        }
        clipboard->setText(joined);
    }
    toast(QStringLiteral("Copied to the clipboard"));
}

void DesktopDevice::toast(const QString& message, int durationMs)
{
    Q_EMIT toastRequested(message, durationMs);
}

void DesktopDevice::requestReview()
{
    Log::info(kCat, QStringLiteral("Store review requested"));
}

void DesktopDevice::composeMail(const QString& address, const QString& subject)
{
    openUrl(QStringLiteral("mailto:%1?subject=%2").arg(address, subject));
}

QString DesktopDevice::osDescription() const
{
    return QSysInfo::prettyProductName() + QStringLiteral(" ") + QSysInfo::kernelVersion();
}

void DesktopDevice::leaveApp()
{
    Log::info(kCat, QStringLiteral("Back on an empty stack: quitting"));
    // quit returns to the caller; the app ends once control is back in the event loop.
    QCoreApplication::quit();
}

} // namespace lantern
