/*
 * Builds the sentence about an item's shop visits and works out its day count in two ways. One
 * compares the item's history with the shop's date, the other measures from a last-seen time to a
 * given moment. Both return no value when a date cannot be read, and no state is kept between
 * calls.
 */
#include "pvp/cosmetics/CosmeticHistoryLine.h"

#include <QStringList>
#include <algorithm>

namespace lantern {

QString CosmeticHistoryLine::text(int occurrences, qint64 days, const QString& colour)
{
    const QString open = QStringLiteral("<color=") + colour + QStringLiteral(">");
    const QString close = QStringLiteral("</color>");
    return QStringLiteral("Seen ") + open + QString::number(occurrences) + close + QStringLiteral(" time")
        + (occurrences < 2 ? QString() : QStringLiteral("s")) + QStringLiteral(", last seen ") + open
        + QString::number(days) + close + QStringLiteral(" day") + (days == 1 ? QString() : QStringLiteral("s"))
        + QStringLiteral(" ago");
}

std::optional<QDate> CosmeticHistoryLine::dayOf(const QString& text)
{
    const QDate date = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid()) {
        return std::nullopt;
    }
    return date;
}

std::optional<qint64> CosmeticHistoryLine::daysBeforeShop(const CosmeticsHistory& history, const QString& shopDate)
{
    if (history.occurrences <= 1) {
        return std::nullopt;
    }
    QStringList dates;
    for (const QString& date : history.dates) {
        dates << date;
    }
    // Left in, the shop's own date could be the newest and make the count 0.
    dates.removeOne(shopDate);
    if (dates.isEmpty()) {
        return std::nullopt;
    }
    // Year-month-day text sorts in date order, so the last entry is the newest.
    std::sort(dates.begin(), dates.end());
    const auto last = dayOf(dates.last());
    const auto shop = dayOf(shopDate);
    if (!last || !shop) {
        return std::nullopt;
    }
    return last->daysTo(*shop);
}

std::optional<qint64> CosmeticHistoryLine::daysSince(const QString& lastSeen, const QDateTime& now)
{
    QDateTime seen = QDateTime::fromString(lastSeen, Qt::ISODateWithMs);
    if (!seen.isValid()) {
        seen = QDateTime::fromString(lastSeen, Qt::RFC2822Date);
    }
    if (!seen.isValid()) {
        // The length test keeps longer, unreadable text from passing on its first ten characters.
        if (const auto day = dayOf(lastSeen); day && lastSeen.size() == 10) {
            seen = QDateTime(*day, QTime(0, 0));
        }
    }
    if (!seen.isValid()) {
        return std::nullopt;
    }
    // Integer division drops the part day: 47 hours give 1.
    return seen.msecsTo(now) / (24LL * 60 * 60 * 1000);
}

} // namespace lantern
