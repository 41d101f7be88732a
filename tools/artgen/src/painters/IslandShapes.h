#pragma once

#include <QJsonArray>
#include <QPainterPath>
#include <QPointF>
#include <QTransform>
#include <vector>

namespace artgen::island {

/// Side of the square the island layout is measured in (map pixels, origin at the lower left).
inline constexpr double kMapSide = 2048;

/// Points of a layout list ([[x, y], ...]), mapped from map pixels into picture coordinates by
/// `toPicture`. Entries that are not pairs of numbers are skipped.
std::vector<QPointF> points(const QJsonArray& list, const QTransform& toPicture);

/// A smooth closed outline through the midpoints of a polygon's edges (the corners become the
/// control points), so a coarse layout polygon reads as a natural coast or blob.
QPainterPath smoothClosed(const std::vector<QPointF>& corners);

/// A smooth open line through the points (rivers, roads).
QPainterPath smoothOpen(const std::vector<QPointF>& pts);

/// From map pixels (y upwards) to a square picture of `side` pixels (y downwards).
QTransform mapToPicture(double side);

} // namespace artgen::island
