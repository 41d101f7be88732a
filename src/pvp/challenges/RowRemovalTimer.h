#pragma once

#include "platform/Scheduler.h"

#include <functional>

namespace lantern {

/// The wait between ticking a row and the row leaving its list. Each start replaces the wait
/// that ran before, so the last tap always gets the whole undo window; the wait ends with the
/// row (or with `cancel`), so a callback never reaches a row that is gone.
class RowRemovalTimer {
public:
    explicit RowRemovalTimer(Scheduler& scheduler)
        : m_scheduler(scheduler)
    {
    }
    ~RowRemovalTimer() { cancel(); }
    RowRemovalTimer(const RowRemovalTimer&) = delete;
    RowRemovalTimer& operator=(const RowRemovalTimer&) = delete;

    /// Runs `fire` after `ms` unless started again or cancelled before.
    void start(int ms, std::function<void()> fire)
    {
        cancel();
        m_id = m_scheduler.callLater(ms, [this, fire = std::move(fire)] {
            m_id = 0;
            fire();
        });
    }
    void cancel()
    {
        if (m_id != 0) {
            m_scheduler.cancel(m_id);
            m_id = 0;
        }
    }
    [[nodiscard]] bool pending() const { return m_id != 0; }

private:
    Scheduler& m_scheduler;
    Scheduler::TimerId m_id = 0;
};

} // namespace lantern
