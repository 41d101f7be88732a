#pragma once

#include "Palette.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <initializer_list>

namespace artgen {

/// Path builders in a 100 x 100 unit box: every pictogram is drawn in those units and scaled onto
/// its picture, so the same glyph serves a 256-pixel icon and a small corner badge.
namespace shape {
    /// A path from an outline written like SVG path data with absolute commands only: "M x y",
    /// "L x y", "Q cx cy x y", "C c1x c1y c2x c2y x y" and "Z", numbers separated by spaces. Lets the
    /// hand-drawn outlines read as data instead of as long runs of moveTo/lineTo calls.
    QPainterPath path(const char* outline);
    QPainterPath rrect(qreal x, qreal y, qreal w, qreal h, qreal r);
    QPainterPath circle(qreal cx, qreal cy, qreal r);
    QPainterPath ellipse(qreal cx, qreal cy, qreal rx, qreal ry);
    QPainterPath poly(std::initializer_list<QPointF> points);
    QPainterPath star(qreal cx, qreal cy, qreal outer, qreal inner, int points, qreal rotationDeg = -90);
    QPainterPath regular(qreal cx, qreal cy, qreal r, int sides, qreal rotationDeg = -90);
    QPainterPath gear(qreal cx, qreal cy, qreal outer, qreal inner, int teeth, qreal hole);
    QPainterPath ring(qreal cx, qreal cy, qreal outer, qreal inner);
    QPainterPath arc(qreal cx, qreal cy, qreal r, qreal width, qreal startDeg, qreal spanDeg);
    QPainterPath rod(QPointF a, QPointF b, qreal width);
    QPainterPath stroked(const QPainterPath& path, qreal width, Qt::PenCapStyle cap = Qt::RoundCap,
        Qt::PenJoinStyle join = Qt::RoundJoin);
    QPainterPath bolt(qreal x, qreal y, qreal w, qreal h);
    QPainterPath drop(qreal cx, qreal cy, qreal r);
    QPainterPath heart(qreal cx, qreal cy, qreal r);
    QPainterPath rotated(const QPainterPath& path, qreal deg, QPointF around);
    QPainterPath moved(const QPainterPath& path, qreal dx, qreal dy);
    QPainterPath mirrored(const QPainterPath& path, qreal axisX = 50);
    /// The union of all subpaths of `path` as one outline (overlaps filled, not cancelled).
    QPainterPath merged(QPainterPath path);
} // namespace shape

/// The drawing style of every pictogram: shapes filled with a soft top-to-bottom gradient and
/// rimmed with a dark outline, the look of small game icons. A painter hands a `Pen` with its
/// colours to a glyph, which draws in unit coordinates.
class Pen {
public:
    Pen(QPainter& painter, QColor main, QColor accent);

    QPainter& p;
    QColor main;
    QColor accent;
    QColor dark = theme::ink;
    qreal outline = 5; ///< width of the dark rim in units; 0 draws flat shapes

    void body(const QPainterPath& path) const { body(path, main); }
    void body(const QPainterPath& path, const QColor& fill) const;
    void flat(const QPainterPath& path, const QColor& fill) const;
    /// A stroke with the outline underneath (cords, handles, rays).
    void line(const QPainterPath& path, const QColor& colour, qreal width) const;
    /// A translucent white sheen over part of a shape.
    void shine(const QPainterPath& path, int alpha = 70) const;
};

/// The bundled display font, loaded once.
QFont displayFont(qreal pixelSize);
bool loadDisplayFont(const QString& file, QString* error);

/// A text as a filled path, centred on `center` and shrunk to fit `maxWidth`.
QPainterPath textPath(const QString& text, qreal pixelSize, QPointF center, qreal maxWidth);

/// A transparent premultiplied picture to draw on.
QImage blankImage(int w, int h);
/// Composites `layer` onto `painter` with a soft dark shadow under it.
void drawWithShadow(QPainter& painter, const QImage& layer, QPointF offset, int blurRadius, int alpha);
/// Maps the 100 x 100 unit box onto `box`.
void enterBox(QPainter& p, const QRectF& box);

/// The initials of a picture name: two letters from its words, skipping the folder's prefix
/// words ("hero-bastion-greta" gives BG, "Skald's Echo" gives SE).
QString initialsOf(const QString& name);

} // namespace artgen
