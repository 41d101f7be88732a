// Crafting materials: ores, crystals, planks, bolts, cells and the rest of the resource list.
#include "glyphs/Glyphs.h"

#include <QtMath>

namespace artgen {

using namespace shape;

// Keys are assigned with operator[], so reusing one replaces its drawing. Several materials use
// fixed colours for bone, metal or card, and these stay the same whatever main and accent are.
void addMaterialGlyphs(GlyphTable& t)
{
    t["ore"] = [](Pen& pen) {
        const QPainterPath rock
            = poly({ { 14, 62 }, { 24, 30 }, { 48, 16 }, { 76, 24 }, { 90, 52 }, { 80, 82 }, { 46, 90 }, { 20, 80 } });
        pen.body(rock);
        // The two facets reuse corner points of the rock, so their outer edges follow its
        // silhouette. Moving a corner of the rock means moving it here as well.
        pen.flat(poly({ { 24, 30 }, { 48, 16 }, { 76, 24 }, { 52, 40 } }), pen.main.lighter(130));
        pen.flat(poly({ { 52, 40 }, { 76, 24 }, { 90, 52 }, { 80, 82 }, { 60, 64 } }), pen.main.darker(125));
        // The last argument is derived from x to turn each nugget differently without a seed: x
        // 36, 62, 48 and 70 give 108, 186, 144 and 210.
        for (const QPointF& c : { QPointF(36, 56), QPointF(62, 52), QPointF(48, 74), QPointF(70, 72) })
            pen.body(regular(c.x(), c.y(), 7, 5, c.x() * 3), pen.accent);
    };
    t["crystal"] = [](Pen& pen) {
        // Builds an upright prism standing on base, with its point 0.8w above the shoulders, then
        // tilts it about the middle of its foot. The middle one has its point at 90 - 52 - 20.8,
        // or y 17.2.
        auto prism = [&](qreal cx, qreal base, qreal w, qreal h, qreal tilt, const QColor& c) {
            QPainterPath p = poly({ { cx - w / 2, base }, { cx - w / 2, base - h }, { cx, base - h - w * 0.8 },
                { cx + w / 2, base - h }, { cx + w / 2, base } });
            p = rotated(p, tilt, QPointF(cx, base));
            pen.body(p, c);
            // The highlight takes the same tilt and pivot as the prism, otherwise it would slide
            // off the face.
            pen.shine(rotated(rrect(cx - w / 2 + 3, base - h, w * 0.22, h - 4, 1), tilt, QPointF(cx, base)), 90);
        };
        prism(30, 90, 20, 34, -24, pen.main.darker(110));
        prism(70, 90, 20, 30, 26, pen.main.darker(110));
        prism(50, 90, 26, 52, 0, pen.main);
        // Painted last to hide the feet of all three prisms, whose tilted bases do not line up.
        pen.body(ellipse(50, 90, 34, 6), pen.accent);
    };
    t["planks"] = [](Pen& pen) {
        for (int i = 0; i < 3; ++i) {
            const qreal y = 26 + i * 20;
            // The planks lie at -8, -2 and 4 degrees. The knot and the nail below repeat the angle
            // and the pivot so that they stay fixed to their plank.
            QPainterPath plank = rotated(rrect(10, y, 80, 17, 3), -8 + i * 6, QPointF(50, y + 8));
            pen.body(plank, i == 1 ? pen.main.lighter(112) : pen.main);
            pen.flat(
                rotated(ellipse(28 + i * 18, y + 8, 4, 2.5), -8 + i * 6, QPointF(50, y + 8)), pen.main.darker(150));
            pen.flat(rotated(circle(84, y + 8, 2.2), -8 + i * 6, QPointF(50, y + 8)), pen.accent);
        }
    };
    t["nutbolt"] = [](Pen& pen) {
        // The bolt is laid out upright, with shaft and head both centred on x 31, and each part is
        // turned by -30 about (50, 50). A new part needs the same turn to stay attached.
        QPainterPath b = rotated(rrect(24, 16, 14, 70, 3), -30, QPointF(50, 50));
        pen.body(b, pen.main.lighter(110));
        pen.body(rotated(regular(31, 16, 14, 6, 0), -30, QPointF(50, 50)), pen.main);
        QPainterPath threads;
        for (int i = 0; i < 5; ++i) {
            threads.moveTo(24, 50 + i * 7);
            threads.lineTo(38, 47 + i * 7);
        }
        pen.p.strokePath(rotated(threads, -30, QPointF(50, 50)), QPen(pen.main.darker(160), 2));
        // The hole is cut out of the path and not painted on, so whatever lies behind the nut
        // shows through it.
        QPainterPath nut = regular(68, 66, 22, 6, 0).subtracted(circle(68, 66, 9));
        pen.body(nut, pen.accent);
    };
    t["battery"] = [](Pen& pen) {
        for (int i = 0; i < 2; ++i) {
            // The cells start at x 20 and 54, which leaves a gap of 8 between their 26 wide
            // bodies.
            const qreal x = 20 + i * 34;
            pen.body(rrect(x, 24, 26, 64, 5), pen.main);
            pen.body(rrect(x, 24, 26, 20, 5), pen.accent);
            pen.body(rrect(x + 8, 16, 10, 9, 2), QColor(200, 205, 214));
            // The two bars share the centre (x + 13, 64) and form the plus sign.
            pen.flat(rrect(x + 10, 56, 6, 16, 1), QColor(255, 255, 255, 200));
            pen.flat(rrect(x + 5, 61, 16, 6, 1), QColor(255, 255, 255, 200));
        }
    };
    t["powercell"] = [](Pen& pen) {
        pen.body(rrect(24, 20, 52, 66, 8), QColor(70, 78, 96));
        pen.body(rrect(30, 28, 40, 50, 6), pen.main);
        pen.flat(ellipse(50, 53, 14, 20), pen.main.lighter(160));
        pen.body(bolt(38, 34, 24, 38), pen.accent);
        // Both end caps overlap the casing by 2 units, at y 20 to 22 and y 84 to 86, so they join
        // it without a gap.
        pen.body(rrect(36, 10, 28, 12, 3), QColor(200, 205, 214));
        pen.body(rrect(36, 84, 28, 8, 3), QColor(200, 205, 214));
    };
    t["powder"] = [](Pen& pen) {
        QPainterPath heap = path("M 8 86 C 20 50 36 26 50 26 C 64 26 80 50 92 86 Z");
        pen.body(heap);
        for (const QPointF& c : { QPointF(40, 60), QPointF(58, 48), QPointF(64, 72), QPointF(34, 78), QPointF(50, 38) })
            pen.flat(circle(c.x(), c.y(), 3), pen.accent);
        pen.body(ellipse(76, 22, 8, 6), pen.main.lighter(120));
        pen.body(ellipse(24, 30, 5, 4), pen.main.lighter(120));
    };
    t["spool"] = [](Pen& pen) {
        pen.body(rrect(28, 22, 44, 58, 4), pen.main);
        QPainterPath wraps;
        for (int i = 0; i < 7; ++i) {
            // Each wrap falls by 4 from left to right. The last starts at y 74 and ends at 78,
            // where the lower flange begins, so all seven stay between the flanges.
            wraps.moveTo(28, 26 + i * 8);
            wraps.lineTo(72, 30 + i * 8);
        }
        pen.p.strokePath(wraps, QPen(pen.main.darker(140), 2.5));
        pen.body(rrect(18, 12, 64, 12, 4), pen.accent);
        pen.body(rrect(18, 78, 64, 12, 4), pen.accent);
        QPainterPath loose;
        loose.moveTo(72, 60);
        // The loose end starts on the right edge of the winding and uses the thread's colour, so
        // it reads as the same thread.
        loose.cubicTo(90, 64, 88, 84, 74, 92);
        pen.line(loose, pen.main, 4);
    };
    t["tape"] = [](Pen& pen) {
        pen.body(ring(44, 50, 36, 16), pen.main);
        // The card core's outer radius equals the inner radius of the tape, 16, so it exactly
        // lines the hole.
        pen.body(ring(44, 50, 16, 10), QColor(196, 170, 120));
        pen.body(poly({ { 70, 74 }, { 92, 84 }, { 88, 94 }, { 60, 84 } }), pen.main.darker(110));
        pen.shine(arc(44, 50, 28, 4, 100, 80), 90);
    };
    t["parts"] = [](Pen& pen) {
        pen.body(gear(38, 40, 28, 21, 8, 8), pen.main);
        QPainterPath spring;
        spring.moveTo(62, 58);
        // The x coordinate switches between 62 and 90 while y grows by 5.5 from 62 to 89.5, which
        // gives the zigzag of a spring seen from the side.
        for (int i = 0; i < 6; ++i)
            spring.lineTo(i % 2 ? 90 : 62, 62 + i * 5.5);
        pen.line(spring, pen.accent, 5);
        pen.body(regular(70, 26, 10, 6), pen.accent.darker(110));
        pen.body(rrect(16, 76, 40, 10, 4), pen.main.darker(115));
    };
    t["gizmo"] = [](Pen& pen) {
        pen.body(gear(50, 50, 32, 24, 10, 9), pen.main);
        pen.line(arc(50, 50, 42, 1, 20, 120), pen.accent, 6);
        pen.line(arc(50, 50, 42, 1, 200, 120), pen.accent, 6);
        // The two arrow heads are half-turn images about (50, 50), as (20, 18) and (80, 82) show,
        // and the arcs start 180 degrees apart to match.
        pen.body(poly({ { 20, 18 }, { 34, 12 }, { 30, 26 } }), pen.accent);
        pen.body(poly({ { 80, 82 }, { 66, 88 }, { 70, 74 } }), pen.accent);
    };
    t["pearl"] = [](Pen& pen) {
        QPainterPath shell = path("M 10 70 C 10 40 90 40 90 70 C 80 92 20 92 10 70 Z");
        pen.body(shell, pen.accent);
        QPainterPath ribs;
        for (int i = -2; i <= 2; ++i) {
            // All ribs start at (50, 88) and fan out to x 18, 34, 50, 66 and 82. The pearl is
            // painted afterwards, so it lies in front of their upper ends.
            ribs.moveTo(50, 88);
            ribs.lineTo(50 + i * 16, 56);
        }
        pen.p.strokePath(ribs, QPen(pen.accent.darker(140), 2.5));
        pen.body(circle(50, 44, 24), pen.main);
        pen.shine(circle(42, 36, 8), 150);
    };
    t["hide"] = [](Pen& pen) {
        QPainterPath h = path("M 20 14 C 36 22 64 22 80 14 C 84 30 94 36 88 50 C 82 66 90 80 78 90 C 62 82 38 82 22 90 "
                              "C 10 80 18 66 12 50 C 6 36 16 30 20 14 Z");
        pen.body(h);
        QPainterPath stitch;
        stitch.addRoundedRect(QRectF(28, 30, 44, 44), 12, 12);
        // Qt measures dashes in pen widths, so changing 2.5 also changes the length of the
        // stitches.
        pen.p.strokePath(stitch, QPen(pen.accent, 2.5, Qt::DashLine));
    };
    t["bone"] = [](Pen& pen) {
        QPainterPath b = rod(QPointF(28, 72), QPointF(72, 28), 16);
        // Two knobs at each end of the shaft overlap it and each other; merging them keeps the
        // odd-even fill from leaving holes and gives a single outline.
        for (const QPointF& c : { QPointF(18, 74), QPointF(26, 84), QPointF(74, 16), QPointF(82, 26) })
            b.addEllipse(c, 11, 11);
        pen.body(merged(b), QColor(236, 226, 200));
        pen.shine(rod(QPointF(34, 60), QPointF(60, 34), 4), 110);
    };
    t["tar"] = [](Pen& pen) {
        // A sticky pool seen from the side: a wide puddle, bubbles on its surface, a drip above.
        pen.body(ellipse(50, 70, 42, 20), pen.main.darker(115));
        pen.body(ellipse(50, 64, 36, 14), pen.main);
        pen.shine(ellipse(36, 60, 12, 4), 70);
        pen.body(circle(62, 58, 7), pen.main.lighter(120));
        pen.body(circle(40, 66, 5), pen.main.lighter(120));
        pen.flat(circle(60, 56, 2.5), QColor(255, 255, 255, 120));
        pen.body(drop(50, 30, 8), pen.main);
        pen.flat(ellipse(58, 74, 10, 3), pen.accent);
    };
    t["coil"] = [](Pen& pen) {
        QPainterPath c;
        c.moveTo(14, 50);
        for (int i = 0; i < 6; ++i) {
            // Each loop goes over the top to x + 10 and back underneath to x + 6, which is 6 short
            // of the next x. The start at 14 is likewise 6 before the first x of 20, so all six
            // loops have the same shape.
            const qreal x = 20 + i * 12;
            c.cubicTo(x, 18, x + 10, 18, x + 10, 50);
            c.cubicTo(x + 10, 82, x, 82, x + 6, 50);
        }
        pen.line(c, pen.main, 7);
        pen.body(star(50, 50, 14, 5, 6), pen.accent);
    };
    t["ember"] = [](Pen& pen) {
        // The two hexagons share centre and rotation, so the dark rim between radius 34 and 22 is
        // even all round.
        pen.body(regular(50, 58, 34, 6, 0), pen.main.darker(120));
        pen.flat(regular(50, 58, 22, 6, 0), pen.accent);
        pen.body(shape::drop(50, 56, 14), pen.accent.lighter(130));
        for (const QPointF& c : { QPointF(22, 20), QPointF(78, 24), QPointF(64, 10) })
            pen.flat(circle(c.x(), c.y(), 4), pen.accent);
    };
}

} // namespace artgen
