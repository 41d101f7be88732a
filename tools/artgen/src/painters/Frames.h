#pragma once

#include "Canvas.h"
#include "Seed.h"

#include <functional>

namespace artgen {

/// The building blocks that give the placeholders one visual language: cards, badges, tiles,
/// background patterns, glyphs with shadows and outlined lettering.
namespace frame {

    enum class Pattern { Stripes, Dots, Hexes, Chevrons, Rings, Diamonds };

    /// A glyph drawn into `box` of its own layer and composited with a soft shadow.
    void glyph(QPainter& p, QSize canvas, const QRectF& box, const QString& key, const QColor& main,
        const QColor& accent, qreal outline = 5);
    /// The same for any drawing done in the unit box of `box`.
    void withShadow(QPainter& p, QSize canvas, const QRectF& box, const std::function<void(Pen&)>& draw,
        const QColor& main, const QColor& accent, qreal outline = 5);

    /// A rounded card with a vertical gradient, a coloured rim and a thin inner highlight.
    void card(QPainter& p, const QRectF& r, qreal radius, const QColor& top, const QColor& bottom, const QColor& rim,
        qreal rimWidth);
    /// A circular badge: coloured ring around a dark disc with a soft inner glow.
    void badge(QPainter& p, QPointF c, qreal r, const QColor& ring, const QColor& glow, qreal ringWidth);
    /// A faint repeating pattern clipped to `area`.
    void pattern(
        QPainter& p, const QPainterPath& area, Pattern kind, const QColor& colour, qreal spacing, qreal angleDeg = 0);
    /// A soft radial light behind a subject.
    void glow(QPainter& p, QPointF c, qreal r, const QColor& colour);
    /// Outlined lettering, centred and shrunk to fit.
    void lettering(
        QPainter& p, const QString& text, qreal px, QPointF c, qreal maxWidth, const QColor& fill, qreal outline = 0);
    /// A small faceted gem in a rarity colour (corner marks of cards and tiles).
    void gem(QPainter& p, QPointF c, qreal r, const QColor& colour);

    /// Picks one of the patterns for a seed.
    Pattern patternFor(Seed& seed);

} // namespace frame

} // namespace artgen
