/*
 * Formats doubles and rounds them through stateless functions; both rounding rules scale by a
 * power of ten, round to a whole number and scale back.
 */
#include "platform/NumberText.h"

#include <QLocale>
#include <cmath>

namespace lantern {
namespace {

    double powerOfTen(int decimals)
    {
        return std::pow(10.0, decimals);
    }

} // namespace

QString NumberText::general(double value)
{
    if (value == 0.0) {
        return QStringLiteral("0"); // also for a negative zero, which reads oddly as "-0"
    }
    const double magnitude = std::abs(value);
    // Infinities and NaN take the exponent-capable form too.
    if (!std::isfinite(value) || magnitude >= 1e15 || magnitude < 1e-5) {
        return QString::number(value, 'g', QLocale::FloatingPointShortest);
    }
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

double NumberText::roundHalfAway(double value, int decimals)
{
    const double scale = powerOfTen(decimals);
    return std::round(value * scale) / scale;
}

double NumberText::roundHalfEven(double value, int decimals)
{
    const double scale = powerOfTen(decimals);
    const double scaled = value * scale;
    double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    // An exact half moves up only from an odd floor: 2.5 stays at 2, while -2.5 has floor -3 and
    // becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) {
        whole += 1.0;
    }
    return whole / scale;
}

} // namespace lantern
