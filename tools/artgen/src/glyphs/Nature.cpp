// Elements and weather: drops, flames, bolts, storms, crystals and the like.
#include "glyphs/Glyphs.h"

#include <QtMath>

namespace artgen {

using namespace shape;

namespace {

    // The flame stands on base and its tip is at base - h; w is the distance between the side
    // points at base - 0.18h, though the curves swing beyond them. The left side has an extra
    // point at base - 0.75h, which makes the small notch and keeps the flame from being
    // symmetrical.
    QPainterPath flamePath(qreal cx, qreal base, qreal w, qreal h)
    {
        QPainterPath p;
        p.moveTo(cx, base - h);
        p.cubicTo(cx + w * 0.15, base - h * 0.7, cx + w * 0.75, base - h * 0.55, cx + w * 0.5, base - h * 0.18);
        p.cubicTo(cx + w * 0.42, base + h * 0.02, cx + w * 0.2, base, cx, base);
        p.cubicTo(cx - w * 0.2, base, cx - w * 0.42, base + h * 0.02, cx - w * 0.5, base - h * 0.18);
        p.cubicTo(cx - w * 0.62, base - h * 0.45, cx - w * 0.3, base - h * 0.5, cx - w * 0.22, base - h * 0.75);
        p.cubicTo(cx - w * 0.05, base - h * 0.62, cx - w * 0.02, base - h * 0.85, cx, base - h);
        p.closeSubpath();
        return p;
    }

    // Three puffs sit on a rounded slab that flattens the underside. The shape is not centred on
    // cy: it reaches 0.5s above it and 0.31s below. At (50, 54) with s 50 it covers x 14 to 84 and
    // y 29 to 69.5.
    QPainterPath cloudPath(qreal cx, qreal cy, qreal s)
    {
        QPainterPath p;
        p.addEllipse(QPointF(cx - 0.42 * s, cy + 0.05 * s), 0.30 * s, 0.26 * s);
        p.addEllipse(QPointF(cx - 0.05 * s, cy - 0.14 * s), 0.38 * s, 0.36 * s);
        p.addEllipse(QPointF(cx + 0.38 * s, cy + 0.02 * s), 0.30 * s, 0.28 * s);
        p.addRoundedRect(QRectF(cx - 0.7 * s, cy, 1.38 * s, 0.3 * s), 0.15 * s, 0.15 * s);
        return merged(p);
    }

    // Returns an open line of three full waves, meant for stroking. The control points lie at amp,
    // but such a cubic reaches only three quarters of the way, so an amp of 10 gives crests 7.5
    // high. Tangents agree where the pieces meet, so there are no kinks.
    QPainterPath wavePath(qreal y, qreal amp, qreal x0, qreal x1)
    {
        QPainterPath p;
        p.moveTo(x0, y);
        const int waves = 3;
        const qreal step = (x1 - x0) / waves;
        for (int i = 0; i < waves; ++i) {
            const qreal x = x0 + i * step;
            p.cubicTo(x + step * 0.25, y - amp, x + step * 0.5, y - amp, x + step * 0.5, y);
            p.cubicTo(x + step * 0.5, y + amp, x + step * 0.75, y + amp, x + step, y);
        }
        return p;
    }

    // Approximates the spiral with 90 straight segments, starting to the right of the centre at 12
    // percent of r and reaching r at the end. At 2.2 turns a segment spans 8.8 degrees; many more
    // turns would show corners.
    QPainterPath spiral(qreal cx, qreal cy, qreal r, qreal turns)
    {
        QPainterPath p;
        const int steps = 90;
        for (int i = 0; i <= steps; ++i) {
            // The cast matters: in integers i / steps would be 0 up to the last step.
            const qreal t = static_cast<qreal>(i) / steps;
            const qreal a = t * turns * 2 * M_PI;
            const qreal rr = r * (0.12 + 0.88 * t);
            const QPointF pt(cx + rr * qCos(a), cy + rr * qSin(a));
            if (i == 0)
                p.moveTo(pt);
            else
                p.lineTo(pt);
        }
        return p;
    }

} // namespace

void addNatureGlyphs(GlyphTable& t)
{
    t["drop"] = [](Pen& pen) {
        pen.body(drop(50, 60, 28));
        pen.shine(ellipse(39, 58, 7, 11));
    };
    t["flame"] = [](Pen& pen) {
        pen.body(flamePath(50, 92, 70, 84));
        // The inner flame shares the centre line and has its base 4 higher, so the outer one stays
        // visible all round it.
        pen.body(flamePath(50, 88, 36, 46), pen.accent);
    };
    t["leaf"] = [](Pen& pen) {
        QPainterPath leaf = path("M 18 84 C 14 40 40 14 86 14 C 86 58 62 86 18 84 Z");
        pen.body(leaf);
        QPainterPath vein;
        vein.moveTo(22, 80);
        vein.cubicTo(40, 60, 58, 40, 78, 22);
        pen.p.strokePath(vein, QPen(pen.accent, 5, Qt::SolidLine, Qt::RoundCap));
    };
    t["bolt"] = [](Pen& pen) {
        pen.body(bolt(20, 6, 60, 88));
        pen.shine(poly({ { 64, 10 }, { 34, 46 }, { 42, 46 }, { 70, 12 } }), 90);
    };
    t["snowflake"] = [](Pen& pen) {
        QPainterPath arms;
        for (int i = 0; i < 6; ++i) {
            // Subtracting 90 makes the first arm point straight up, with its tip at (50, 10); the
            // others follow every 60 degrees.
            const qreal a = qDegreesToRadians(i * 60.0 - 90);
            const QPointF tip(50 + 40 * qCos(a), 50 + 40 * qSin(a));
            arms.moveTo(50, 50);
            arms.lineTo(tip);
            const QPointF mid(50 + 26 * qCos(a), 50 + 26 * qSin(a));
            for (int s : { -1, 1 }) {
                // The side twigs leave the arm 26 units from the centre, 40 degrees to either side
                // of its direction, and are 13 long.
                const qreal b = a + s * qDegreesToRadians(40.0);
                arms.moveTo(mid);
                arms.lineTo(mid.x() + 13 * qCos(b), mid.y() + 13 * qSin(b));
            }
        }
        pen.line(arms, pen.main, 8);
        // The hub goes last to cover the place where the six strokes cross.
        pen.body(regular(50, 50, 9, 6), pen.accent);
    };
    t["cloud"] = [](Pen& pen) { pen.body(cloudPath(50, 54, 50)); };
    t["storm"] = [](Pen& pen) {
        // The bolt comes before the cloud, whose underside near y 50 hides the bolt's top, so it
        // seems to strike out of the cloud.
        pen.body(bolt(34, 46, 34, 50), pen.accent);
        pen.body(cloudPath(50, 36, 46));
    };
    t["wave"] = [](Pen& pen) {
        pen.line(wavePath(34, 10, 12, 88), pen.main, 10);
        pen.line(wavePath(56, 10, 12, 88), pen.accent, 10);
        pen.line(wavePath(78, 10, 12, 88), pen.main, 10);
    };
    t["moon"] = [](Pen& pen) {
        // The crescent is what remains after a second circle, shifted right and up, is cut away;
        // the cut is real, so the background shows there.
        QPainterPath m = circle(48, 50, 38).subtracted(circle(66, 40, 32));
        pen.body(m);
        pen.body(star(76, 70, 9, 4, 4, 0), pen.accent);
    };
    t["star"] = [](Pen& pen) {
        pen.body(star(50, 53, 44, 19, 5));
        pen.shine(star(50, 53, 22, 9, 5), 60);
    };
    t["sparkle"] = [](Pen& pen) {
        pen.body(star(44, 54, 38, 10, 4, 0));
        pen.body(star(76, 24, 16, 5, 4, 0), pen.accent);
        pen.body(star(78, 76, 10, 3, 4, 0), pen.accent);
    };
    t["vortex"] = [](Pen& pen) {
        pen.body(circle(50, 50, 40), pen.dark.lighter(180));
        // The outermost turn reaches 34 plus half the line width of 8, so 38, and stays inside the
        // disc of radius 40.
        pen.line(spiral(50, 50, 34, 2.2), pen.main, 8);
        pen.body(circle(50, 50, 7), pen.accent);
    };
    t["swirl"] = [](Pen& pen) {
        pen.line(spiral(50, 50, 38, 1.6), pen.main, 10);
        pen.body(star(50, 50, 10, 4, 4, 45), pen.accent);
    };
    t["shard"] = [](Pen& pen) {
        const QPainterPath s = poly({ { 50, 6 }, { 72, 34 }, { 64, 94 }, { 36, 94 }, { 28, 34 } });
        pen.body(s);
        // Both facets meet the uncoloured left side at (50, 40), which forms the ridge of the
        // shard; the left side is simply the body colour left bare.
        pen.flat(poly({ { 50, 6 }, { 72, 34 }, { 50, 40 } }), pen.main.lighter(150));
        pen.flat(poly({ { 50, 40 }, { 72, 34 }, { 64, 94 }, { 50, 94 } }), pen.main.darker(130));
        pen.body(poly({ { 22, 58 }, { 30, 48 }, { 36, 88 }, { 24, 90 } }), pen.accent);
        pen.body(poly({ { 78, 54 }, { 84, 64 }, { 78, 90 }, { 68, 88 } }), pen.accent);
    };
    t["gem"] = [](Pen& pen) {
        const QPainterPath g = poly({ { 26, 20 }, { 74, 20 }, { 92, 40 }, { 50, 90 }, { 8, 40 } });
        pen.body(g);
        pen.flat(poly({ { 26, 20 }, { 74, 20 }, { 64, 40 }, { 36, 40 } }), pen.main.lighter(140));
        pen.flat(poly({ { 36, 40 }, { 64, 40 }, { 50, 90 } }), pen.main.lighter(115));
        pen.flat(poly({ { 64, 40 }, { 92, 40 }, { 50, 90 } }), pen.main.darker(125));
        // The facets reach right to the silhouette and paint over the inner part of the body's
        // outline, so the silhouette is stroked again, at 0.8 of the outline width.
        pen.p.strokePath(g, QPen(pen.dark, pen.outline * 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    };
    t["eye"] = [](Pen& pen) {
        QPainterPath lid = path("M 6 50 C 26 18 74 18 94 50 C 74 82 26 82 6 50 Z");
        pen.body(lid, QColor(236, 240, 250));
        pen.body(circle(50, 50, 22), pen.main);
        // The spiral stays within the iris, at 18 plus half its width of 4 against a radius of 22,
        // and the pupil painted next hides its inner end.
        pen.line(spiral(50, 50, 18, 1.4), pen.accent, 4);
        pen.flat(circle(50, 50, 8), pen.dark);
        pen.shine(circle(43, 43, 5), 200);
    };
    t["smoke"] = [](Pen& pen) {
        QPainterPath puffs;
        puffs.addEllipse(QPointF(34, 64), 22, 20);
        puffs.addEllipse(QPointF(62, 58), 26, 24);
        puffs.addEllipse(QPointF(50, 34), 20, 18);
        puffs.addEllipse(QPointF(74, 30), 12, 11);
        pen.body(merged(puffs));
        pen.shine(ellipse(46, 30, 8, 5), 90);
    };
    t["wind"] = [](Pen& pen) {
        QPainterPath w
            = path("M 10 36 L 62 36 C 78 36 78 14 62 16 M 10 56 L 76 56 C 94 56 94 80 76 78 M 18 74 L 48 74");
        // The path holds three separate open strokes, so it is drawn as a line; filling it would
        // close each curl into a blob.
        pen.line(w, pen.main, 9);
    };
    t["sun"] = [](Pen& pen) {
        // The valleys between the rays are at radius 30 and the disc has radius 26, so a thin
        // accent ring stays visible around it.
        pen.body(star(50, 50, 44, 30, 12), pen.accent);
        pen.body(circle(50, 50, 26));
    };
}

} // namespace artgen
