#include "pvp/stats/StaleRetry.h"

#include "platform/Scheduler.h"

namespace lantern {

StaleRetry::StaleRetry(Scheduler& scheduler)
    : m_scheduler(scheduler)
{
}

QString StaleRetry::countdownText(int remainingSeconds)
{
    return QStringLiteral("Profile found with old data, refreshing in %1.").arg(remainingSeconds);
}

QCoro::Task<bool> StaleRetry::countdown(
    int waitSeconds, std::function<void(const QString&)> status, std::function<bool()> wanted)
{
    // The scheduler is copied out first: after the first wait `this` may already be destroyed.
    Scheduler& scheduler = m_scheduler;
    for (int remaining = waitSeconds; remaining > 0; --remaining) {
        status(countdownText(remaining));
        co_await scheduler.sleep(1000);
        if (!wanted()) {
            co_return false;
        }
    }
    ++m_retries;
    co_return true;
}

} // namespace lantern
