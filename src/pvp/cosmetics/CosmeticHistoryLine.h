#pragma once

#include "pvp/cosmetics/Records.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace lantern {

/// The detail dialog's line on how often and how long ago an item was in the shop, and the day
/// counts it is built from.
class CosmeticHistoryLine {
public:
    /// "Seen <color=C>2</color> times, last seen <color=C>10</color> days ago", the numbers in
    /// the rarity's colour text C.
    [[nodiscard]] static QString text(int occurrences, qint64 days, const QString& colour);

    /// For a shop item seen more than once: whole days from its newest earlier shop date to the
    /// shop's date (the shop's own date left out). None without such a date, or when a date does
    /// not read as year-month-day.
    [[nodiscard]] static std::optional<qint64> daysBeforeShop(const CosmeticsHistory& history, const QString& shopDate);

    /// Whole days from the history service's `lastSeen` to `now`; none when it does not read as
    /// a date and time.
    [[nodiscard]] static std::optional<qint64> daysSince(const QString& lastSeen, const QDateTime& now);

    /// A year-month-day date from the first ten characters of `text`.
    [[nodiscard]] static std::optional<QDate> dayOf(const QString& text);
};

} // namespace lantern
