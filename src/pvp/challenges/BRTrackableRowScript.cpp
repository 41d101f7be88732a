/*
 * Carries the visibility and video logic shared by the trackable rows. A subclass calls initRow,
 * reads its done state, then calls hideIfDone; later taps start or cancel the removal wait. Rows
 * are hidden through m_shown and not deleted here.
 */
#include "pvp/challenges/BRTrackableRowScript.h"

#include "platform/Device.h"
#include "pvp/challenges/ChallengeContext.h"

#include <QUrl>

namespace lantern {

BRTrackableRowScript::BRTrackableRowScript(ChallengeContext& context, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_removal(context.scheduler)
{
}

void BRTrackableRowScript::initRow(const BRTrackableEntry& entry, const BRTrackable& trackable, bool autoRemove)
{
    m_entry = entry;
    m_trackable = trackable;
    m_autoRemove = autoRemove;
    m_shown = true;
    m_removal.cancel();
}

void BRTrackableRowScript::hideIfDone()
{
    if (m_autoRemove && m_isDone) {
        m_shown = false;
    }
}

void BRTrackableRowScript::startRemoval(int ms)
{
    // No signal is sent at the start: the tap and sheet-closing code calls updateText afterwards,
    // which emits changed.
    m_removal.start(ms, [this] {
        // Hide completed may have been turned off during the wait: then the row stays.
        if (m_isDone && m_autoRemove) {
            m_shown = false;
        }
        Q_EMIT changed();
    });
}

void BRTrackableRowScript::HideCompletedChanged(bool hideCompleted)
{
    m_autoRemove = hideCompleted;
    // The toggle acts on done rows at once, so a wait still running has nothing left to decide.
    // Rows not yet done keep their visibility.
    if (m_isDone) {
        m_shown = !hideCompleted;
        m_removal.cancel();
    }
    Q_EMIT changed();
}

QString BRTrackableRowScript::videoAddress(const QString& video, const QString& prefix)
{
    if (video.startsWith(QLatin1String(kFullAddressStart))) {
        return video;
    }
    // Escaping turns an identifier such as "a/b" into "a%2Fb" before it follows the prefix.
    return prefix + QString::fromLatin1(QUrl::toPercentEncoding(video));
}

void BRTrackableRowScript::OpenVideo()
{
    if (!videoVisible()) {
        return;
    }
    const QString prefix = m_context.videoLinkPrefix ? m_context.videoLinkPrefix() : QString();
    m_context.device.openUrl(videoAddress(m_entry.video, prefix));
}

} // namespace lantern
