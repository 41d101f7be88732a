#include "pve/weapons/WeaponStatRow.h"

#include "pve/weapons/NumberText.h"

#include <cmath>
#include <utility>

namespace lantern {
namespace {

    double shownValue(double value, int digits, bool percent)
    {
        const double rounded = NumberText::round(value, digits);
        return percent ? rounded * 100 : rounded;
    }

    // Bar lengths of both sides, scaled to the larger magnitude. A side without a defined value
    // (0 / 0) has no bar; an endless value (a weapon that uses no durability) fills its bar.
    std::pair<double, double> bars(double a, double b)
    {
        const auto magnitude = [](double v) { return std::isnan(v) ? 0.0 : std::fabs(v); };
        const double ma = magnitude(a);
        const double mb = magnitude(b);
        if (std::isinf(ma) || std::isinf(mb)) {
            return { std::isinf(ma) ? 1.0 : 0.0, std::isinf(mb) ? 1.0 : 0.0 };
        }
        const double top = std::max(ma, mb);
        if (top == 0) {
            return { 0.0, 0.0 };
        }
        return { ma / top, mb / top };
    }

} // namespace

WeaponStatRow WeaponStatRow::make(const StatInput& in, bool percentRow, const NumberText& numbers)
{
    const QString suffix = percentRow ? QStringLiteral("%") : QString();
    const double shown1 = shownValue(in.value1, in.digits, percentRow);
    const double shown2 = shownValue(in.value2, in.digits, percentRow);
    const double d = NumberText::round(shown2 - shown1, 2);

    WeaponStatRow row;
    row.label = in.label;
    row.left = numbers.general(shown1) + suffix;
    row.right = numbers.general(shown2) + suffix;
    row.difference = (d > 0 ? QStringLiteral("+") : QString()) + numbers.general(d) + suffix;

    // A difference that is zero, undefined, or on the ammunition cost says nothing about which
    // weapon is better.
    if (d != 0 && !std::isnan(d) && in.label != QLatin1String(kAmmoCost)) {
        row.verdict = ((d > 0) == in.highIsGood) ? Verdict::Better : Verdict::Worse;
    }
    row.differenceColor = QColor(QLatin1String(row.verdict == Verdict::Better ? kGreen
            : row.verdict == Verdict::Worse                                   ? kRed
                                                                              : kWhite));
    std::tie(row.leftBar, row.rightBar) = bars(shown1, shown2);
    return row;
}

QString WeaponStatRow::verdictWord(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Better:
        return QStringLiteral("better");
    case Verdict::Worse:
        return QStringLiteral("worse");
    case Verdict::Even:
        break;
    }
    return QStringLiteral("even");
}

} // namespace lantern
