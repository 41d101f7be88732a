/*
 * Turns the safe area's pixel edges into fractions of the screen and signals the change.
 */
#include "app/SafeAreaScript.h"

namespace lantern {

void SafeAreaScript::update(const QRectF& area, const QSizeF& screen)
{
    // An unsized screen returns before the area is remembered, so the same area still counts
    // later.
    if (area == m_lastArea || screen.width() <= 0 || screen.height() <= 0) {
        return;
    }
    m_lastArea = area;
    const double minX = area.x() / screen.width();
    const double minY = area.y() / screen.height();
    const double maxX = (area.x() + area.width()) / screen.width();
    const double maxY = (area.y() + area.height()) / screen.height();
    m_anchors = QRectF(minX, minY, maxX - minX, maxY - minY);
    Q_EMIT anchorsChanged();
}

} // namespace lantern
