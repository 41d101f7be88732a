#pragma once

#include <QString>

namespace lantern {

/// Number texts in the app's one culture-independent general format ("." as the decimal point,
/// no group separators, no trailing zeros, whole numbers without a point) and the two rounding
/// rules the views use.
class NumberText {
public:
    /// 24 gives "24", 3.3 gives "3.3", -0.5 gives "-0.5"; very large or very small magnitudes
    /// use an exponent.
    [[nodiscard]] static QString general(double value);
    /// Rounds to `decimals` places, halves away from zero (2.5 gives 3, -2.5 gives -3).
    [[nodiscard]] static double roundHalfAway(double value, int decimals = 0);
    /// Rounds to `decimals` places, halves to the even neighbour (0.25 gives 0.2 at one place).
    /// Like the usual scaled rounding, the value is multiplied by the power of ten first, so a
    /// binary value just below a half rounds as that half would.
    [[nodiscard]] static double roundHalfEven(double value, int decimals = 0);
};

} // namespace lantern
