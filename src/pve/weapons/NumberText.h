#pragma once

#include <QLocale>
#include <QString>

namespace lantern {

/// How the gear views round and write numbers: rounding to a number of decimals with ties to
/// even, and a locale's general format (shortest form, no trailing zeros, no group separators).
/// An instance keeps what it needs of its locale, so writing many numbers asks the system once.
class NumberText {
public:
    explicit NumberText(const QLocale& locale = QLocale());

    /// `value` rounded to `digits` decimals, ties to even (0.25 to one decimal gives 0.2).
    [[nodiscard]] static double round(double value, int digits);
    /// The general format: at most 15 significant digits, so 0.7 × 100 reads 70 and not
    /// 70.00000000000001; a negative zero reads 0; infinity reads "∞" and an undefined result
    /// (0 / 0) reads "n/a".
    [[nodiscard]] QString general(double value) const;

private:
    QLocale m_locale;
    QString m_zero;
    QString m_point;
};

} // namespace lantern
