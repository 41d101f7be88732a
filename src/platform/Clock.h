#pragma once

#include <QDateTime>

namespace lantern {

/// The source of local time. Logic asks it instead of the wall clock so tests can move time.
class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual QDateTime now() const = 0;

    /// The tick stamp appended to requests for served documents: local time as a decimal count of
    /// 100-nanosecond ticks since 1 January 0001.
    [[nodiscard]] qint64 ticks() const { return ticksOf(now()); }
    [[nodiscard]] QString ticksText() const { return QString::number(ticks()); }
    [[nodiscard]] static qint64 ticksOf(const QDateTime& localTime);
};

/// The real local clock.
class SystemClock final : public Clock {
public:
    [[nodiscard]] QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace lantern
