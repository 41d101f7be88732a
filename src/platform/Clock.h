#pragma once

#include <QDateTime>
#include <atomic>

namespace lantern {

/// The source of local time. Logic asks it instead of the wall clock so tests can move time.
class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual QDateTime now() const = 0;

    /// The tick stamp appended to requests for served documents: local time as a decimal count of
    /// 100-nanosecond ticks since 1 January 0001. Each call returns a larger stamp than the last
    /// (one tick on when the clock has not moved or went back), so no two requests share one.
    [[nodiscard]] qint64 ticks() const;
    [[nodiscard]] QString ticksText() const { return QString::number(ticks()); }
    [[nodiscard]] static qint64 ticksOf(const QDateTime& localTime);

private:
    mutable std::atomic<qint64> m_lastTicks { 0 };
};

/// The real local clock.
class SystemClock final : public Clock {
public:
    [[nodiscard]] QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace lantern
