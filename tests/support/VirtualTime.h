#pragma once

#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include <map>

namespace lantern::test {

/// Virtual local time and a scheduler on it: `advance(50 * 60 * 1000)` runs every delay that falls
/// due in those fifty minutes, in order, at once.
class VirtualTime final : public Scheduler, public Clock {
public:
    explicit VirtualTime(QDateTime start = QDateTime(QDate(2026, 12, 23), QTime(10, 0, 0)));

    [[nodiscard]] QDateTime now() const override { return m_now; }
    TimerId callLater(int ms, Callback callback) override;
    TimerId repeat(int ms, Callback callback) override;
    void cancel(TimerId id) override;
    TimerId resumeLater(int ms, std::coroutine_handle<> handle) override;
    /// Resumes every task still sleeping, so none is left suspended (its frame unfreed) when a
    /// test ends; each finds its object gone and ends.
    ~VirtualTime() override;

    /// Moves time forward, running due callbacks (and those they schedule within the span).
    void advance(qint64 ms);
    /// Runs `frames` frame ticks of `dtSeconds` each, moving time along.
    void frames(int frames, double dtSeconds = 1.0 / 30.0);
    [[nodiscard]] size_t pending() const { return m_timers.size(); }

private:
    struct Timer {
        qint64 due;
        int period; // 0 for one-shot
        Callback callback;
        std::coroutine_handle<> sleeper {};
    };
    QDateTime m_now;
    qint64 m_elapsed = 0;
    TimerId m_nextId = 1;
    std::map<TimerId, Timer> m_timers;
};

} // namespace lantern::test
