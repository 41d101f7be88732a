/*
 * Paints the shared parts that the picture painters stack into cards and icons: plates, rings,
 * repeated motifs, light, text and glyphs. Most functions paint straight onto the caller's
 * QPainter in its current coordinates; withShadow, and glyph through it, first fill a layer of the
 * canvas size, so the shadow is made from the finished drawing. Later calls cover earlier ones, so
 * callers work from background to foreground. pattern puts the painter's state back when done,
 * while badge and glow leave their own pen and brush set.
 */
#include "painters/Frames.h"

#include "glyphs/Glyphs.h"

#include <QtMath>

namespace artgen::frame {

void withShadow(QPainter& p, QSize canvas, const QRectF& box, const std::function<void(Pen&)>& draw, const QColor& main,
    const QColor& accent, qreal outline)
{
    QImage layer = blankImage(canvas.width(), canvas.height());
    {
        // The inner scope ends this painter before the layer is read below; a QImage should not be
        // used as a source while a painter is still open on it.
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        enterBox(lp, box);
        Pen pen(lp, main, accent);
        pen.outline = outline;
        draw(pen);
    }
    // One unit of the 100-unit box in pixels. A box 200 wide gives s = 2 and an offset of 6
    // pixels; qMax keeps the next value at 1 or more for tiny boxes.
    const qreal s = box.width() / 100.0;
    drawWithShadow(p, layer, QPointF(0, 3 * s), qMax(1, qRound(3 * s)), 150);
}

void glyph(QPainter& p, QSize canvas, const QRectF& box, const QString& key, const QColor& main, const QColor& accent,
    qreal outline)
{
    withShadow(
        p, canvas, box, [&key](Pen& pen) { Glyphs::all().draw(pen, key); }, main, accent, outline);
}

void card(QPainter& p, const QRectF& r, qreal radius, const QColor& top, const QColor& bottom, const QColor& rim,
    qreal rimWidth)
{
    QPainterPath outer;
    outer.addRoundedRect(r, radius, radius);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillPath(outer, g);
    if (rimWidth > 0) {
        // A stroke is centred on its path, so insetting by half the width keeps the whole rim
        // inside r. The radius shrinks by the same amount to keep the corners concentric.
        const qreal h = rimWidth / 2;
        QPainterPath rimPath;
        rimPath.addRoundedRect(r.adjusted(h, h, -h, -h), radius - h, radius - h);
        p.strokePath(rimPath, QPen(rim, rimWidth));
        QPainterPath inner;
        // With a rim of 8 the highlight is centred 10 pixels in and covers 9 to 11, leaving one
        // pixel of card between them. The radius must exceed rimWidth + 2 for its corners to stay
        // round.
        const qreal i = rimWidth + 2;
        inner.addRoundedRect(r.adjusted(i, i, -i, -i), radius - i, radius - i);
        p.strokePath(inner, QPen(QColor(255, 255, 255, 40), 2));
    }
}

void badge(QPainter& p, QPointF c, qreal r, const QColor& ringColour, const QColor& glowColour, qreal ringWidth)
{
    QRadialGradient disc(c, r);
    disc.setColorAt(0, mix(theme::raised, glowColour, 0.35));
    disc.setColorAt(1, theme::background);
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(c, r, r);
    // The sweep starts at the top, and its first and last stops match so no seam shows there; the
    // darkest point falls at the bottom.
    QConicalGradient ring(c, 90);
    ring.setColorAt(0, ringColour.lighter(140));
    ring.setColorAt(0.5, ringColour.darker(130));
    ring.setColorAt(1, ringColour.lighter(140));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(ring), ringWidth));
    const qreal h = ringWidth / 2;
    p.drawEllipse(c, r - h, r - h);
    p.setPen(QPen(QColor(0, 0, 0, 120), 2));
    p.drawEllipse(c, r - ringWidth - 1, r - ringWidth - 1);
    p.setPen(QPen(theme::ink, 3));
    p.drawEllipse(c, r - 1.5, r - 1.5);
}

void pattern(QPainter& p, const QPainterPath& area, Pattern kind, const QColor& colour, qreal spacing, qreal angle)
{
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    const QRectF b = area.boundingRect();
    const QPointF c = b.center();
    // Half the diagonal plus one step covers the area at any angle. A 212 by 212 area with spacing
    // 24 gives a reach of 173.9 and n = 8. The spacing must be above zero.
    const qreal reach = std::hypot(b.width(), b.height()) / 2 + spacing;
    p.translate(c);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const int n = static_cast<int>(reach / spacing) + 1;
    for (int i = -n; i <= n; ++i) {
        for (int j = -n; j <= n; ++j) {
            const qreal x = i * spacing, y = j * spacing;
            switch (kind) {
            case Pattern::Stripes:
                if (j == 0) p.drawRect(QRectF(x, -reach, spacing * 0.35, 2 * reach));
                break;
            case Pattern::Dots:
                // For negative odd rows j % 2 is -1, which shifts left instead of right; columns
                // repeat every spacing, so the staggered grid stays the same.
                p.drawEllipse(QPointF(x + (j % 2) * spacing / 2, y), spacing * 0.14, spacing * 0.14);
                break;
            case Pattern::Hexes: {
                QPen pen(colour, qMax(1.0, spacing * 0.06));
                p.setPen(pen);
                p.setBrush(Qt::NoBrush);
                p.drawPath(shape::regular(x + (j % 2) * spacing / 2, y * 0.87, spacing * 0.48, 6, 0));
                p.setPen(Qt::NoPen);
                p.setBrush(colour);
                break;
            }
            case Pattern::Chevrons: {
                // A chevron spans two steps, so using even columns only makes neighbours meet end
                // to end in a zigzag.
                if (i % 2) break;
                QPainterPath ch;
                ch.moveTo(x - spacing, y - spacing * 0.3);
                ch.lineTo(x, y + spacing * 0.3);
                ch.lineTo(x + spacing, y - spacing * 0.3);
                p.strokePath(ch, QPen(colour, spacing * 0.16));
                break;
            }
            case Pattern::Rings:
                if (i == 0 && j >= 0) {
                    p.setPen(QPen(colour, spacing * 0.12));
                    p.setBrush(Qt::NoBrush);
                    p.drawEllipse(QPointF(0, 0), j * spacing + spacing / 2, j * spacing + spacing / 2);
                    p.setPen(Qt::NoPen);
                    p.setBrush(colour);
                }
                break;
            case Pattern::Diamonds:
                if ((i + j) % 2 == 0) p.drawPath(shape::regular(x, y, spacing * 0.22, 4, 0));
                break;
            }
        }
    }
    p.restore();
}

void glow(QPainter& p, QPointF c, qreal r, const QColor& colour)
{
    QRadialGradient g(c, r);
    g.setColorAt(0, withAlpha(colour, 150));
    g.setColorAt(0.55, withAlpha(colour, 50));
    g.setColorAt(1, withAlpha(colour, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void lettering(QPainter& p, const QString& text, qreal px, QPointF c, qreal maxWidth, const QColor& fill, qreal outline)
{
    const QPainterPath path = textPath(text, px, c, maxWidth);
    // Stroked before the fill, which hides the inner half: an outline of 6 shows as 3 pixels
    // around the letters.
    if (outline > 0) p.strokePath(path, QPen(theme::ink, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, fill);
}

void gem(QPainter& p, QPointF c, qreal r, const QColor& colour)
{
    const QPainterPath g = shape::regular(c.x(), c.y(), r, 4, -90);
    p.strokePath(g, QPen(theme::ink, r * 0.35, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(g, colour);
    p.fillPath(shape::poly({ { c.x(), c.y() - r }, { c.x() + r, c.y() }, { c.x(), c.y() } }), colour.lighter(140));
    p.fillPath(shape::poly({ { c.x(), c.y() + r }, { c.x() - r, c.y() }, { c.x(), c.y() } }), colour.darker(130));
}

Pattern patternFor(Seed& seed)
{
    // The 6 is the number of Pattern values and must grow with the enum, or a new pattern is not
    // picked.
    return static_cast<Pattern>(seed.pick(6));
}

} // namespace artgen::frame
