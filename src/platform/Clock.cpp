#include "platform/Clock.h"

namespace lantern {

qint64 Clock::ticks() const
{
    const qint64 now = ticksOf(this->now());
    qint64 last = m_lastTicks.load();
    qint64 next = 0;
    do {
        next = now > last ? now : last + 1;
    } while (!m_lastTicks.compare_exchange_weak(last, next));
    return next;
}

qint64 Clock::ticksOf(const QDateTime& localTime)
{
    // Ticks count the local wall-clock reading, not UTC: the day number of the local date plus the
    // local time of day.
    constexpr qint64 ticksPerMs = 10'000;
    constexpr qint64 ticksPerDay = 86'400'000LL * ticksPerMs;
    const QDateTime local = localTime.toLocalTime();
    const qint64 days = QDate(1, 1, 1).daysTo(local.date());
    return days * ticksPerDay + qint64(local.time().msecsSinceStartOfDay()) * ticksPerMs;
}

} // namespace lantern
