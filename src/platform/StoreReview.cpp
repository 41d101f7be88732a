/*
 * Asks for a store review through an in-app question and keeps the time of the last request as
 * text in the preference store. requestReview stamps the time and opens the question; accept or
 * decline closes it, and only accept goes on to the store page.
 */
#include "platform/StoreReview.h"

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/PrefStore.h"
#include "platform/Settings.h"

namespace lantern {
namespace {
    const QString kStampFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
}

DesktopStoreReview::DesktopStoreReview(
    PrefStore& prefs, Clock& clock, Device& device, const Settings& settings, QObject* parent)
    : StoreReview(parent)
    , m_prefs(prefs)
    , m_clock(clock)
    , m_device(device)
    , m_settings(settings)
{
    // A missing or unparsable stamp gives an invalid date and is replaced by the current time; a
    // valid one from an earlier run is kept.
    if (!lastRequest().isValid()) {
        m_prefs.setString(QString::fromLatin1(kLastRequestKey), m_clock.now().toString(kStampFormat));
    }
}

bool DesktopStoreReview::requestReview()
{
    // The time is stamped on asking, not on the answer, so a declined question counts as a request
    // too.
    m_prefs.setString(QString::fromLatin1(kLastRequestKey), m_clock.now().toString(kStampFormat));
    setQuestionOpen(true);
    return true;
}

QDateTime DesktopStoreReview::lastRequest() const
{
    return QDateTime::fromString(m_prefs.getString(QString::fromLatin1(kLastRequestKey)), kStampFormat);
}

void DesktopStoreReview::accept()
{
    // Without an open question, as on a second tap, the store page is not opened again.
    if (!m_questionOpen) {
        return;
    }
    setQuestionOpen(false);
    m_device.openUrl(m_settings.get(QStringLiteral("reviewStoreUrl")));
}

void DesktopStoreReview::decline()
{
    setQuestionOpen(false);
}

void DesktopStoreReview::setQuestionOpen(bool open)
{
    if (m_questionOpen != open) {
        m_questionOpen = open;
        Q_EMIT questionOpenChanged();
    }
}

} // namespace lantern
