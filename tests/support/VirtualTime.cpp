/*
 * Keeps delays in a map of timers keyed by rising id and runs them when the clock is moved, so a
 * test waits for no real time. callLater, resumeLater and repeat add an entry due at m_elapsed
 * plus the delay; advance runs the due ones and moves m_elapsed and m_now together. Scheduling
 * runs nothing by itself, even at zero delay.
 */
#include "support/VirtualTime.h"

#include <vector>

namespace lantern::test {

VirtualTime::VirtualTime(QDateTime start)
    : m_now(std::move(start))
{
}

Scheduler::TimerId VirtualTime::callLater(int ms, Callback callback)
{
    const TimerId id = m_nextId++;
    m_timers.emplace(id, Timer { m_elapsed + std::max(0, ms), 0, std::move(callback) });
    return id;
}

Scheduler::TimerId VirtualTime::resumeLater(int ms, std::coroutine_handle<> handle)
{
    const TimerId id = m_nextId++;
    // The handle is stored a second time as the sleeper, which is how the destructor tells tasks
    // from plain callbacks.
    m_timers.emplace(id, Timer { m_elapsed + std::max(0, ms), 0, [handle] { handle.resume(); }, handle });
    return id;
}

VirtualTime::~VirtualTime()
{
    // A task may sleep again once resumed; a bounded number of rounds ends any loop of them.
    for (int round = 0; round < 100; ++round) {
        std::vector<std::coroutine_handle<>> sleepers;
        for (auto it = m_timers.begin(); it != m_timers.end();) {
            if (it->second.sleeper) {
                sleepers.push_back(it->second.sleeper);
                it = m_timers.erase(it);
            } else {
                ++it;
            }
        }
        if (sleepers.empty()) {
            return;
        }
        // Resumed after their entries are erased, since a task that sleeps again adds to m_timers.
        for (const auto handle : sleepers) {
            handle.resume();
        }
    }
}

Scheduler::TimerId VirtualTime::repeat(int ms, Callback callback)
{
    const TimerId id = m_nextId++;
    // At least 1 ms, because a period of 0 marks a one-shot timer.
    const int period = std::max(1, ms);
    m_timers.emplace(id, Timer { m_elapsed + period, period, std::move(callback) });
    return id;
}

void VirtualTime::cancel(TimerId id)
{
    m_timers.erase(id);
}

void VirtualTime::advance(qint64 ms)
{
    const qint64 end = m_elapsed + ms;
    for (;;) {
        // The earliest due timer; ties run in the order they were made.
        auto next = m_timers.end();
        for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
            if (it->second.due <= end && (next == m_timers.end() || it->second.due < next->second.due)) {
                next = it;
            }
        }
        if (next == m_timers.end()) {
            break;
        }
        m_now = m_now.addMSecs(next->second.due - m_elapsed);
        m_elapsed = next->second.due;
        // Copied before the entry is erased or moved on, so the callback can cancel its own timer
        // while it runs.
        Callback callback = next->second.callback;
        if (next->second.period > 0) {
            next->second.due += next->second.period;
        } else {
            m_timers.erase(next);
        }
        callback();
    }
    m_now = m_now.addMSecs(end - m_elapsed);
    m_elapsed = end;
}

void VirtualTime::frames(int frames, double dtSeconds)
{
    for (int i = 0; i < frames; ++i) {
        // Cuts to whole milliseconds: the default 1/30 s gives 33, so 30 frames move time by 990
        // ms.
        advance(qint64(dtSeconds * 1000.0));
        emitFrame(dtSeconds);
    }
}

} // namespace lantern::test
