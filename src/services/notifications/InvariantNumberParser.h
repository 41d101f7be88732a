#pragma once

#include <QString>
#include <optional>

namespace lantern {

/// Reads numbers typed into the alarm's fields the same way whatever the device's language:
/// "." is the decimal point and "," groups thousands. On failure the parser says why.
class InvariantNumberParser {
public:
    /// A 32-bit whole number: white space around it, a leading "+" or "-", thousands separators
    /// and a decimal point followed only by zeros ("1,200.00" gives 1200).
    [[nodiscard]] static std::optional<qint32> parseInt32(const QString& text, QString* error = nullptr);
    /// A single-precision number in any common notation: white space around it, a sign before or
    /// after it or parentheses for a negative value, thousands separators, a decimal point and an
    /// exponent ("-1.5", "(2)", "1,000.25", "2.5e1", "3-").
    [[nodiscard]] static std::optional<float> parseSingle(const QString& text, QString* error = nullptr);
};

} // namespace lantern
