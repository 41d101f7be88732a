/*
 * Plays a pretend ad as a countdown in whole seconds. A placement has to pass through load, which
 * marks it as loaded after a delay, and initialize must have run before show accepts it. From then
 * on a repeating timer advances m_elapsed towards m_length, and a non-empty m_placement is what
 * makes an ad count as playing. Title, button text and skip permission are worked out from these
 * fields, and skip leaves through end, which resets them.
 */
#include "platform/DemoAdService.h"

#include <QPointer>

namespace lantern {

DemoAdService::DemoAdService(Scheduler& scheduler, Timing timing, QObject* parent)
    : AdService(parent)
    , m_scheduler(scheduler)
    , m_timing(timing)
{
}

DemoAdService::~DemoAdService()
{
    // The timer's callback holds a bare this, so it must not outlive the service.
    if (m_timer != 0) {
        m_scheduler.cancel(m_timer);
    }
}

void DemoAdService::initialize(const QString&)
{
    m_initialized = true;
}

void DemoAdService::load(const QString& placement)
{
    if (placement != QLatin1String(kVideo) && placement != QLatin1String(kRewardedVideo)) {
        Q_EMIT loadFailed(placement, QStringLiteral("INVALID_ARGUMENT"), QStringLiteral("Unknown placement"));
        return;
    }
    // The delayed load is not cancelled on destruction; the guarded pointer turns null instead.
    QPointer<DemoAdService> self(this);
    m_scheduler.callLater(m_timing.loadMs, [self, placement] {
        if (!self) {
            return;
        }
        self->m_loaded.insert(placement);
        Q_EMIT self->loaded(placement);
    });
}

void DemoAdService::show(const QString& placement)
{
    if (!m_initialized || !m_loaded.contains(placement)) {
        Q_EMIT showFailed(placement, QStringLiteral("NOT_READY"), QStringLiteral("Placement is not loaded"));
        return;
    }
    if (playing()) {
        Q_EMIT showFailed(placement, QStringLiteral("ALREADY_SHOWING"), QStringLiteral("Another ad is playing"));
        return;
    }
    m_placement = placement;
    // rewarded() reads m_placement, so the placement has to be set first.
    m_length = rewarded() ? m_timing.rewardedSeconds : m_timing.videoSeconds;
    m_elapsed = 0;
    m_timer = m_scheduler.repeat(1000, [this] { tick(); });
    Q_EMIT stateChanged();
    Q_EMIT showStarted(placement);
}

QString DemoAdService::title() const
{
    return rewarded() ? QStringLiteral("Rewarded Ad") : QStringLiteral("Ad");
}

bool DemoAdService::canSkip() const
{
    // With a 15-second video this turns true at m_elapsed 5; a 30-second rewarded ad has to reach
    // 30.
    return finished() || (playing() && !rewarded() && m_elapsed >= kSkippableAfterSeconds);
}

QString DemoAdService::actionText() const
{
    if (!playing()) {
        return {};
    }
    if (finished()) {
        return QStringLiteral("Close");
    }
    if (rewarded()) {
        return QStringLiteral("Reward in %1 s").arg(remainingSeconds());
    }
    if (canSkip()) {
        return QStringLiteral("Skip Ad");
    }
    return QStringLiteral("Skip in %1 s").arg(kSkippableAfterSeconds - m_elapsed);
}

void DemoAdService::tick()
{
    if (!playing() || finished()) {
        return;
    }
    ++m_elapsed;
    // Only the timer ends here. m_placement stays set, so the finished ad remains up until skip
    // closes it.
    if (finished()) {
        m_scheduler.cancel(m_timer);
        m_timer = 0;
    }
    Q_EMIT stateChanged();
}

void DemoAdService::skip()
{
    if (finished()) {
        end(ShowResult::Completed);
    } else if (canSkip()) {
        end(ShowResult::Skipped);
    }
}

void DemoAdService::end(ShowResult result)
{
    if (m_timer != 0) {
        m_scheduler.cancel(m_timer);
        m_timer = 0;
    }
    // The name is copied because the signal needs it after the reset. Resetting first lets a
    // showCompleted handler call show again without meeting ALREADY_SHOWING.
    const QString placement = m_placement;
    m_placement.clear();
    m_elapsed = 0;
    m_length = 0;
    Q_EMIT stateChanged();
    Q_EMIT showCompleted(placement, result);
}

} // namespace lantern
