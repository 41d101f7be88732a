/*
 * Turns coarse layout lists into Qt paths: mapToPicture supplies the transform, points applies it
 * to the JSON pairs, and the two smoothing functions join the mapped points with quadratic curves.
 */
#include "painters/IslandShapes.h"

namespace artgen::island {

std::vector<QPointF> points(const QJsonArray& list, const QTransform& toPicture)
{
    std::vector<QPointF> out;
    out.reserve(list.size());
    for (const QJsonValue& v : list) {
        const QJsonArray pair = v.toArray();
        if (pair.size() != 2 || !pair[0].isDouble() || !pair[1].isDouble()) continue;
        out.push_back(toPicture.map(QPointF(pair[0].toDouble(), pair[1].toDouble())));
    }
    return out;
}

QPainterPath smoothClosed(const std::vector<QPointF>& corners)
{
    QPainterPath path;
    const size_t n = corners.size();
    if (n < 3) return path;
    const auto mid = [&](size_t i) { return (corners[i % n] + corners[(i + 1) % n]) / 2; };
    path.moveTo(mid(0));
    // With corners A, B, C the curve leaves the middle of AB, bends at B to the middle of BC, and
    // at i = n returns to its start.
    for (size_t i = 1; i <= n; ++i)
        path.quadTo(corners[i % n], mid(i));
    path.closeSubpath();
    return path;
}

QPainterPath smoothOpen(const std::vector<QPointF>& pts)
{
    QPainterPath path;
    if (pts.empty()) return path;
    path.moveTo(pts.front());
    if (pts.size() == 2) {
        path.lineTo(pts.back());
        return path;
    }
    // Inner points only pull the curve; the last piece ends on the end point itself.
    for (size_t i = 1; i + 1 < pts.size(); ++i)
        path.quadTo(pts[i], i + 2 == pts.size() ? pts[i + 1] : (pts[i] + pts[i + 1]) / 2);
    return path;
}

QTransform mapToPicture(double side)
{
    const double s = side / kMapSide;
    return QTransform(s, 0, 0, -s, 0, side);
}

} // namespace artgen::island
