#pragma once

#include <QColor>
#include <QString>

namespace lantern {

class NumberText;

/// One stat of two weapons before it is written: the label, the value of the left weapon and of
/// the right one, whether a higher value is better, and how many decimals are shown.
struct StatInput {
    QString label;
    double value1 = 0;
    double value2 = 0;
    bool highIsGood = true;
    int digits = 1;
};

/// One written row of a weapon comparison: both values, the difference right minus left with its
/// sign, its colour, the same verdict in words for those who cannot tell the colours apart, and
/// a bar length per side (0..1, scaled to the larger of the two shown values).
struct WeaponStatRow {
    /// How the right weapon compares with the left one on this row.
    enum class Verdict { Even, Better, Worse };

    static constexpr const char* kWhite = "#FFFFFF";
    static constexpr const char* kGreen = "#00FF00";
    static constexpr const char* kRed = "#FF0000";
    /// The row whose difference is never coloured: a cost that is neither better nor worse.
    static constexpr const char* kAmmoCost = "Ammo Cost";

    QString label;
    QString left;
    QString right;
    QString difference;
    QColor differenceColor;
    Verdict verdict = Verdict::Even;
    double leftBar = 0;
    double rightBar = 0;

    /// Writes a row. A percent row shows each value rounded to `digits` decimals and then
    /// multiplied by 100 with "%" (the fraction is rounded, so 0.25 shows as 20%); other rows
    /// show the rounded value. The difference is rounded to two decimals, "+" when positive.
    [[nodiscard]] static WeaponStatRow make(const StatInput& in, bool percentRow, const NumberText& numbers);
    /// The verdict as a word for accessible names: "better", "worse" or "even".
    [[nodiscard]] static QString verdictWord(Verdict verdict);
};

} // namespace lantern
