/*
 * Turns two players' stats for one mode into finished rows. load passes number fields to
 * calculate, and text fields through parseDecimal to calculate or setValuesPerc; if either text
 * fails to parse, the row shows both without comparing them. numericRow fills what the numeric
 * rows share, and markBetter then adds the mark to one side at most.
 */
#include "pvp/stats/PvPCompareProfilePrefabScript.h"

#include "app/RichText.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>

namespace lantern {
namespace {

    QString mark(const QString& amount)
    {
        return QLatin1String(PvPCompareProfilePrefabScript::kMarkOpen) + amount
            + QLatin1String(PvPCompareProfilePrefabScript::kMarkClose);
    }

    // Only a value above 0 gets a plus; 0 and negative values are returned as formatted.
    QString signedText(double value)
    {
        const QString text = NumberText::general(value);
        return value > 0 ? QLatin1Char('+') + text : text;
    }

    /// The plain texts, difference and bars every numeric row shares; marks are added by the
    /// caller's rule.
    StatRow numericRow(const QString& title, double value1, double value2, const QString& suffix)
    {
        StatRow row;
        row.title = title;
        row.plain1 = NumberText::general(value1) + suffix;
        row.plain2 = NumberText::general(value2) + suffix;
        row.value1 = row.plain1;
        row.value2 = row.plain2;
        // Rounding comes before the sign, so a small lead that rounds to 0 shows no plus: 1.234
        // against 1.232 differs by 0.002, which becomes 0.
        row.difference = signedText(NumberText::roundHalfAway(value1 - value2, 2));
        const double top = std::max(value1, value2);
        // Bars are fractions of the larger value, so the leader's is 1: 30 and 40 give 0.75 and 1.
        // When neither value is above 0 the bars keep their defaults, which avoids dividing by 0.
        if (top > 0) {
            row.bar1 = std::max(value1, 0.0) / top;
            row.bar2 = std::max(value2, 0.0) / top;
        }
        return row;
    }

    // `better` must be 1 or 2: anything but 1 marks the second side, so a tie must not come here.
    // Only value1 or value2 gains the mark; plain1 and plain2 stay unmarked.
    void markBetter(StatRow& row, int better, const QString& amount)
    {
        row.better = better;
        row.betterBy = QLatin1Char('+') + amount + QLatin1Char('%');
        (better == 1 ? row.value1 : row.value2) += mark(amount);
    }

    QString labelFor(const QString& mode)
    {
        if (mode == QLatin1String("solo")) {
            return QStringLiteral("Solo");
        }
        if (mode == QLatin1String("total")) {
            return QStringLiteral("Total");
        }
        if (mode == QLatin1String("duos")) {
            return QStringLiteral("Duos");
        }
        if (mode == QLatin1String("squads")) {
            return QStringLiteral("Squads");
        }
        if (mode == QLatin1String("ltm")) {
            return QStringLiteral("LTMs");
        }
        // An unknown mode gets an empty label rather than its raw name.
        return {};
    }

    /// A row for texts that did not both parse: shown as received, with nothing to compare.
    StatRow unparsedRow(const QString& title, const QString& text1, const QString& text2, const QString& suffix)
    {
        StatRow row;
        row.title = title;
        row.plain1 = text1 + suffix;
        row.plain2 = text2 + suffix;
        // The marked texts are rendered with tags; tags inside a service's text are dropped.
        row.value1 = RichText::toPlain(row.plain1);
        row.value2 = RichText::toPlain(row.plain2);
        return row;
    }

} // namespace

PvPCompareProfilePrefabScript::PvPCompareProfilePrefabScript(QObject* parent)
    : QObject(parent)
    , m_rows(this)
{
}

std::optional<double> PvPCompareProfilePrefabScript::parseDecimal(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

StatRow PvPCompareProfilePrefabScript::calculate(const QString& title, double value1, double value2)
{
    StatRow row = numericRow(title, value1, value2, {});
    // The lead as a percentage of the lower value: 150 against 120 gives 150 / 120 * 100 - 100 =
    // 25.
    const auto percentAbove = [](double high, double low) {
        return NumberText::general(NumberText::roundHalfAway(high / low * 100.0 - 100.0));
    };
    // The lower value must be above 0, since it is the divisor: 5 against 0 marks neither side,
    // though the difference and bars are still filled.
    if (value1 > value2 && value2 > 0) {
        markBetter(row, 1, percentAbove(value1, value2));
    } else if (value2 > value1 && value1 > 0) {
        markBetter(row, 2, percentAbove(value2, value1));
    }
    return row;
}

StatRow PvPCompareProfilePrefabScript::setValuesPerc(const QString& title, double value1, double value2)
{
    StatRow row = numericRow(title, value1, value2, QStringLiteral("%"));
    // Percentages are compared by points, not by ratio: 12.5 against 10 is marked with 2.5, where
    // calculate would give 25. A 0 needs no guard here, as nothing is divided.
    const QString points = NumberText::general(NumberText::roundHalfAway(std::abs(value1 - value2), 2));
    if (value1 > value2) {
        markBetter(row, 1, points);
    } else if (value2 > value1) {
        markBetter(row, 2, points);
    }
    return row;
}

StatRow PvPCompareProfilePrefabScript::calculateText(const QString& title, const QString& text1, const QString& text2)
{
    const auto value1 = parseDecimal(text1);
    const auto value2 = parseDecimal(text2);
    if (!value1 || !value2) {
        return unparsedRow(title, text1, text2, {});
    }
    return calculate(title, *value1, *value2);
}

StatRow PvPCompareProfilePrefabScript::setValuesPercText(
    const QString& title, const QString& text1, const QString& text2)
{
    const auto value1 = parseDecimal(text1);
    const auto value2 = parseDecimal(text2);
    if (!value1 || !value2) {
        return unparsedRow(title, text1, text2, QStringLiteral("%"));
    }
    return setValuesPerc(title, *value1, *value2);
}

void PvPCompareProfilePrefabScript::load(
    const BRStats& stats1, const QString& user1, const BRStats& stats2, const QString& user2, const QString& mode)
{
    m_user1 = user1;
    m_user2 = user2;
    m_mode = mode;
    m_modeLabel = labelFor(mode);
    m_rows.setRows({
        calculate(QStringLiteral("Score"), stats1.score, stats2.score),
        calculate(QStringLiteral("Wins"), stats1.wins, stats2.wins),
        calculate(QStringLiteral("Top 10/5/3"), stats1.secondPlace, stats2.secondPlace),
        calculate(QStringLiteral("Top 25/12/6"), stats1.thirdPlace, stats2.thirdPlace),
        calculate(QStringLiteral("Kills"), stats1.kills, stats2.kills),
        calculateText(QStringLiteral("K/D Ratio"), stats1.killsPerDeath, stats2.killsPerDeath),
        calculateText(QStringLiteral("Kills/Match"), stats1.killsPerMatch, stats2.killsPerMatch),
        calculate(QStringLiteral("Matches"), stats1.matches, stats2.matches),
        setValuesPercText(QStringLiteral("Win %"), stats1.winPercentage, stats2.winPercentage),
    });
    // Emitted after the rows are set, so a listener finds names, mode and rows from the same load.
    Q_EMIT loaded();
}

} // namespace lantern
