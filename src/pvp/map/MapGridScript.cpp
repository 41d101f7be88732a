/*
 * Lays out the grid lines once and then keeps the coordinate strips beside the visible edges. Each
 * view change enters through viewportChanged or frameStep, which updates the zoom level first and
 * then publishes the new strip positions. A level change sets the label scale in both line models
 * before zoomLevelChanged is emitted, so listeners find them already in step.
 */
#include "pvp/map/MapGridScript.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace lantern {
namespace {
    const QString kCat = QStringLiteral("map");
    // The content's half size: positions from its centre become positions from its top-left corner.
    constexpr double kHalf = 1024;
    // The strips stay inside the content by this margin.
    constexpr double kStripMin = 12;
    constexpr double kStripMax = 2000;
    // Movements below this are not worth moving the strips for.
    constexpr double kThreshold = 0.1;
} // namespace

MapGridScript::MapGridScript(QObject* parent)
    : QObject(parent)
{
    const QString letters = QString::fromLatin1(alfas);
    for (int i = 0; i < kLines; ++i) {
        // Column A has its label at -970 and its divider at -947; Z, 25 cells on, has them at 955
        // and 978.
        m_columns.push_back({ letters.mid(i, 1), -970 + kCell * i, -947 + kCell * i });
    }
    for (int n = 1; n <= kLines; ++n) {
        m_rows.push_back({ QString::number(n), 970 - kCell * (n - 1), 947 - kCell * (n - 1) });
    }
    std::vector<GridLineModel::Line> columns;
    for (const Line& line : m_columns) {
        columns.push_back({ line.label, line.labelPos + kHalf, line.dividerPos + kHalf });
    }
    m_columnsView.setLines(std::move(columns));
    std::vector<GridLineModel::Line> rows;
    for (const Line& line : m_rows) {
        // Subtracting from the half size flips the axis: row 1 at 970 and 947 becomes 54 and 77,
        // the same offsets as column A.
        rows.push_back({ line.label, kHalf - line.labelPos, kHalf - line.dividerPos });
    }
    m_rowsView.setLines(std::move(rows));
}

void MapGridScript::setGridVisible(bool visible)
{
    if (m_gridVisible != visible) {
        m_gridVisible = visible;
        Q_EMIT gridVisibleChanged();
    }
}

void MapGridScript::frameStep(double x, double y, double scale)
{
    const double a = x - kEdgeGap;
    const double b = -kEdgeGap - y;
    // The comparison is with the last accepted step, so a slow drift adds up until it passes the
    // threshold.
    if (std::abs(a - m_lastX) <= kThreshold && std::abs(b - m_lastY) <= kThreshold
        && std::abs(scale - m_lastScale) <= kThreshold) {
        return;
    }
    m_lastX = a;
    m_lastY = b;
    m_lastScale = scale;
    if (scale <= 0) {
        return;
    }
    // Dividing by the scale turns screen pixels into content units. At scale 1 with contentX 500,
    // x is 524 and a is 499, so side is 525: the scroll offset plus the 25 pixel gap.
    double side = std::clamp(-(a / scale - kHalf), kStripMin, kStripMax);
    double top = std::clamp(b / scale - kHalf, -kStripMax, -kStripMin);
    // This shift comes after the clamp, so at scale 5 side can reach 2010, beyond kStripMax but
    // still inside the content.
    if (scale > 1) {
        top -= 2 * scale;
        side += 2 * scale;
    }
    updateZoomLevel(scale);
    m_side = side;
    m_top = top;
    Q_EMIT stripsMoved();
}

void MapGridScript::viewportChanged(double contentX, double contentY, double scale)
{
    // The content's centre seen from the viewport's top-left corner, with y up.
    frameStep(kHalf * scale - contentX, contentY - kHalf * scale, scale);
}

int MapGridScript::getTargetZoomLevel(double scale)
{
    // The limits are exclusive: exactly 3 is still level 2, and exactly 1.5 is level 1.
    if (scale > 3) {
        return 3;
    }
    if (scale > 1.5) {
        return 2;
    }
    return 1;
}

double MapGridScript::getTargetScale(int zoomLevel)
{
    switch (zoomLevel) {
    case 3:
        return 0.25;
    case 2:
        return 0.5;
    default:
        return 1;
    }
}

void MapGridScript::updateZoomLevel(double scale)
{
    const int level = getTargetZoomLevel(scale);
    if (level != m_zoomLevel) {
        Log::debug(kCat, QStringLiteral("New Zoom Level: ") + QString::number(level));
        updatePOISize(level);
    }
}

void MapGridScript::updatePOISize(int targetZoom)
{
    m_zoomLevel = targetZoom;
    m_labelScale = getTargetScale(targetZoom);
    m_columnsView.setLabelScale(m_labelScale);
    m_rowsView.setLabelScale(m_labelScale);
    Q_EMIT zoomLevelChanged();
}

} // namespace lantern
