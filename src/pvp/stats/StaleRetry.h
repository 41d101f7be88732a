#pragma once

#include <QString>
#include <functional>
#include <qcoro/qcorotask.h>

namespace lantern {

class Scheduler;

/// The re-asks of one statistics search while the service answers with older data: the first
/// after a 2-second countdown, later ones after 4 seconds, at most 3 in all. The countdown shows
/// the seconds left once a second and ends early when its search is no longer wanted.
class StaleRetry {
public:
    static constexpr int kMaxRetries = 3;
    static constexpr int kFirstWaitSeconds = 2;
    static constexpr int kLaterWaitSeconds = 4;
    static constexpr const char* kGaveUpText = "Unable to get updated data at this time (tried 3 times).";
    /// Shown when the re-asks end because their view was closed.
    static constexpr const char* kStoppedText = "Stopped refreshing old data. Search again to refresh.";

    explicit StaleRetry(Scheduler& scheduler);

    void reset() { m_retries = 0; }
    [[nodiscard]] int retries() const { return m_retries; }
    /// The wait before the next re-ask, in seconds.
    [[nodiscard]] int nextWaitSeconds() const { return m_retries <= 0 ? kFirstWaitSeconds : kLaterWaitSeconds; }
    [[nodiscard]] bool exhausted() const { return m_retries >= kMaxRetries; }

    /// "Profile found with old data, refreshing in 3."
    [[nodiscard]] static QString countdownText(int remainingSeconds);

    /// Shows the countdown from `waitSeconds` to 1 through `status`, one step a second, then counts
    /// the re-ask. `wanted` is asked after every second; once it says no, the countdown ends at
    /// once and yields false without touching this object (whose owner may be gone by then).
    QCoro::Task<bool> countdown(
        int waitSeconds, std::function<void(const QString&)> status, std::function<bool()> wanted);

private:
    Scheduler& m_scheduler;
    int m_retries = 0;
};

} // namespace lantern
