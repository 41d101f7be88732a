/*
 * Turns the window size and the user's font scale into layout measures counted in units, where one
 * unit is a share of the window's short side up to a maximum. Setting either input emits
 * metricsChanged only if the value really changed. Touch and text sizes are raised where needed so
 * that they keep a minimum size in dp on small windows.
 */
#include "app/LayoutMetrics.h"

#include <algorithm>
#include <cmath>

namespace lantern {

LayoutMetrics::LayoutMetrics(double fontScale, QString displayFamily, QObject* parent)
    : QObject(parent)
    , m_displayFamily(std::move(displayFamily))
{
    setFontScale(fontScale);
}

void LayoutMetrics::setWindowSize(double width, double height)
{
    // A window being created or minimised can report nothing; the last real size stays.
    if (!(width > 0) || !(height > 0)) {
        return;
    }
    const QSizeF size(width, height);
    if (size == m_window) {
        return;
    }
    m_window = size;
    m_unit = std::min(std::min(width, height) / kShortSideUnits, kMaxUnit);
    Q_EMIT metricsChanged();
}

void LayoutMetrics::setFontScale(double scale)
{
    // NaN would pass through clamp and never equal the stored scale, so a value that is not finite
    // becomes 1.0 first.
    const double bounded = std::isfinite(scale) ? std::clamp(scale, kMinFontScale, kMaxFontScale) : 1.0;
    if (bounded == m_fontScale) {
        return;
    }
    m_fontScale = bounded;
    Q_EMIT metricsChanged();
}

double LayoutMetrics::parseFontScale(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // Text such as "abc", "-2" or "1,3" gives 1.0. The result is not bounded here; setFontScale
    // does that.
    return ok && value > 0 ? value : 1.0;
}

int LayoutMetrics::columns() const
{
    // n columns need only n - 1 gaps, so one gap is added before dividing. With columns of 300 and
    // gaps of 20, a room of 620 becomes 640, and 640 / 320 gives 2.
    const double room = canvasWidth() - 2 * kMargin + kGap;
    return std::clamp(static_cast<int>(room / (kColumnUnits + kGap)), 1, kMaxColumns);
}

double LayoutMetrics::readableWidth() const
{
    return std::min(canvasWidth() - 2 * kMargin, kReadableUnits);
}

int LayoutMetrics::touch() const
{
    return atLeastDp(kTouchUnits, kTouchDp);
}

int LayoutMetrics::headerHeight() const
{
    // The back and help buttons with a gap above and below, or the title's two lines of text.
    return std::max(touch() + 2 * kGap, static_cast<int>(std::ceil(fontTitle() * 1.4)) + 2 * kGap);
}

// Each of the four sizes yields a plain and a bold font, plus a bold display font if that family
// is known: 8 fonts without it, 12 with it.
QList<QFont> LayoutMetrics::typeScaleFonts() const
{
    QList<QFont> fonts;
    for (const int size : { fontCaption(), fontBody(), fontTitle(), fontHeadline() }) {
        QFont plain;
        plain.setPixelSize(size);
        QFont bold = plain;
        bold.setBold(true);
        fonts << plain << bold;
        if (!m_displayFamily.isEmpty()) {
            QFont display(m_displayFamily);
            display.setPixelSize(size);
            display.setBold(true);
            fonts << display;
        }
    }
    return fonts;
}

int LayoutMetrics::atLeastDp(double units, double floorDp) const
{
    // Dividing by m_unit converts dp to units: a floor of 48 dp at 0.5 dp per unit is 96 units.
    // The small subtraction stops a rounding error just above a whole number from adding an extra
    // unit.
    return static_cast<int>(std::ceil(std::max(units, floorDp / m_unit) - 1e-9));
}

int LayoutMetrics::textSize(double units, double floorDp) const
{
    // The font scale multiplies the size after the floor is applied: 30 units with a floor of 12
    // dp at 0.5 dp per unit stay 30, and a scale of 1.5 makes them 45.
    return static_cast<int>(std::ceil(std::max(units, floorDp / m_unit) * m_fontScale - 1e-9));
}

} // namespace lantern
