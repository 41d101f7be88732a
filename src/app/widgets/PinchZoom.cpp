/*
 * Turns the changing distance between exactly two touches into a scale factor kept within
 * kMinScale and kMaxScale.
 */
#include "app/widgets/PinchZoom.h"

#include <QLineF>
#include <algorithm>

namespace lantern {

void PinchZoom::update(const std::vector<Touch>& touches)
{
    if (touches.size() != 2) {
        return;
    }
    const Touch& a = touches[0];
    const Touch& b = touches[1];
    // Subtracting the deltas restores the earlier positions; a distance growing from 100 to 150
    // adds 50 times zoomSpeed.
    const double before = QLineF(a.position - a.deltaPosition, b.position - b.deltaPosition).length();
    const double now = QLineF(a.position, b.position).length();
    const double scale = std::clamp(m_scaleFactor - (before - now) * zoomSpeed, kMinScale, kMaxScale);
    if (scale != m_scaleFactor) {
        m_scaleFactor = scale;
        Q_EMIT scaleFactorChanged();
    }
}

} // namespace lantern
