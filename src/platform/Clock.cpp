#include "platform/Clock.h"

namespace lantern {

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
