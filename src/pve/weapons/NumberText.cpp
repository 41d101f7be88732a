#include "pve/weapons/NumberText.h"

#include <cmath>

namespace lantern {

double NumberText::round(double value, int digits)
{
    if (!std::isfinite(value)) {
        return value;
    }
    // Scale, round to the nearest integer with ties to even (the floating-point default mode),
    // scale back: 0.15 × 10 is 1.5 in double precision and rounds to 2, as a player reading
    // "0.15" expects.
    const double scale = std::pow(10.0, digits);
    return std::nearbyint(value * scale) / scale;
}

QString NumberText::general(double value, const QLocale& locale)
{
    if (std::isnan(value)) {
        return QStringLiteral("n/a");
    }
    if (std::isinf(value)) {
        return value > 0 ? QStringLiteral("∞") : QStringLiteral("-∞");
    }
    if (value == 0) {
        value = 0; // no "-0"
    }
    QLocale plain = locale;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    return plain.toString(value, 'g', 15);
}

} // namespace lantern
