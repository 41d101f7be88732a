#include "pve/weapons/NumberText.h"

#include <cmath>

namespace lantern {

NumberText::NumberText(const QLocale& locale)
    : m_locale(locale)
{
    m_locale.setNumberOptions(m_locale.numberOptions() | QLocale::OmitGroupSeparator);
    m_zero = m_locale.zeroDigit();
    m_point = m_locale.decimalPoint();
}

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

QString NumberText::general(double value) const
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
    // A value that is exactly a count of thousandths (every stat rounded to three decimals or
    // fewer) is written in the fixed form with its trailing zeros cut: below 1e11 that is the
    // same text as the general form, at a fraction of its cost.
    if (std::fabs(value) < 1e11 && std::nearbyint(value * 1000) / 1000 == value) {
        QString text = m_locale.toString(value, 'f', 3);
        while (text.endsWith(m_zero)) {
            text.chop(m_zero.size());
        }
        if (text.endsWith(m_point)) {
            text.chop(m_point.size());
        }
        return text;
    }
    return m_locale.toString(value, 'g', 15);
}

} // namespace lantern
