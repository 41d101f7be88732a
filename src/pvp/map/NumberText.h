#pragma once

#include <QLocale>
#include <QString>

namespace lantern {

/// A number in its shortest general form: no trailing zeros, whole numbers without decimals
/// (512, 638.25, 0.5), and never "-0".
[[nodiscard]] inline QString shortestNumber(double value)
{
    if (value == 0) {
        return QStringLiteral("0");
    }
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace lantern
