// Tools and trap mechanisms: hammers, wrenches, spikes, nets, vents, zappers, launch plates.
#include "glyphs/Glyphs.h"

#include <QtMath>

namespace artgen {

using namespace shape;

namespace {
    // Draws tools and mechanisms as layered paths, stored by name as functions that paint only
    // when called with a Pen. Wood and steel parts mostly take their colour from two constants
    // shared by the file, and the remaining parts follow the Pen's colours. Tilted objects are
    // laid out upright and then turned, with parts that belong together sharing one pivot. Rows of
    // teeth, bars and bricks come from index arithmetic, so their spacing depends on the loop
    // bound and the width of the shape beneath. Within a drawing, later shapes hide the joints of
    // earlier ones.
    const QColor kWood(150, 100, 60);
    // Both constants have static storage, so the captureless lambdas below can name them directly.
    const QColor kSteel(186, 196, 212);
} // namespace

void addToolGlyphs(GlyphTable& t)
{
    t["hammer"] = [](Pen& pen) {
        // Handle, head and highlight turn 35 degrees about the same point and so stay aligned.
        // Upright, the handle starts at y 30 and tucks under the head, which ends at 34.
        pen.body(rotated(rrect(44, 30, 12, 66, 4), 35, QPointF(50, 50)), kWood);
        pen.body(rotated(rrect(24, 10, 52, 24, 4), 35, QPointF(50, 50)), pen.main);
        pen.shine(rotated(rrect(26, 12, 48, 6, 2), 35, QPointF(50, 50)), 80);
    };
    t["wrench"] = [](Pen& pen) {
        QPainterPath w = rod(QPointF(28, 72), QPointF(64, 36), 14);
        w.addEllipse(QPointF(70, 30), 20, 20);
        w.addEllipse(QPointF(24, 76), 13, 13);
        // The parts must be merged before anything is cut away. The rod reaches into the small
        // eye, so an eye cut earlier would be partly filled again by the union.
        w = merged(w).subtracted(rotated(rrect(70, 14, 14, 18, 2), 45, QPointF(70, 30)));
        w = w.subtracted(circle(24, 76, 6));
        pen.body(w);
    };
    t["pickaxe"] = [](Pen& pen) {
        pen.body(rod(QPointF(28, 88), QPointF(66, 26), 10), kWood);
        QPainterPath head = path("M 18 30 C 40 8 76 6 94 18 C 78 18 56 20 40 36 Z");
        pen.body(head, pen.main);
    };
    t["anvil"] = [](Pen& pen) {
        QPainterPath a = path(
            "M 8 30 L 80 30 C 92 30 94 40 94 42 L 68 48 L 62 62 L 74 76 L 26 76 L 38 62 L 32 48 C 18 48 10 40 8 30 Z");
        pen.body(a);
        // The foot starts at y 76, where the anvil's outline ends, and is 6 units wider on each
        // side.
        pen.body(rrect(20, 76, 60, 12, 3), pen.main.darker(120));
        pen.body(star(40, 16, 9, 3, 4, 0), pen.accent);
    };
    t["cross"] = [](Pen& pen) {
        // Uniting the bars gives one outline. Both are centred on (50, 50), with arms 28 thick and
        // 76 long.
        pen.body(rrect(36, 12, 28, 76, 6).united(rrect(12, 36, 76, 28, 6)));
        pen.shine(rrect(40, 16, 8, 68, 4), 70);
    };
    t["crosshair"] = [](Pen& pen) {
        pen.body(ring(50, 50, 38, 28));
        QPainterPath ticks;
        // Each tick crosses the ring and sticks out 8 units on both sides: the upper one runs from
        // y 4 to 30, and the ring from 12 to 22.
        ticks.addPath(rrect(46, 4, 8, 26, 3));
        ticks.addPath(rrect(46, 70, 8, 26, 3));
        ticks.addPath(rrect(4, 46, 26, 8, 3));
        ticks.addPath(rrect(70, 46, 26, 8, 3));
        pen.body(merged(ticks), pen.main);
        pen.body(circle(50, 50, 7), pen.accent);
    };
    t["binoculars"] = [](Pen& pen) {
        pen.body(rrect(16, 28, 26, 56, 10));
        pen.body(rrect(58, 28, 26, 56, 10));
        // The bridge reaches 4 units into each barrel, which end and begin at x 42 and 58.
        pen.body(rrect(38, 40, 24, 18, 4), pen.main.darker(120));
        pen.body(circle(29, 76, 10), pen.accent);
        pen.body(circle(71, 76, 10), pen.accent);
        pen.body(rrect(20, 18, 18, 12, 3), pen.main.lighter(120));
        pen.body(rrect(62, 18, 18, 12, 3), pen.main.lighter(120));
    };
    t["fist"] = [](Pen& pen) {
        QPainterPath f = rrect(20, 26, 60, 48, 14);
        pen.body(f);
        // A step of 14.5 for fingers 14 wide leaves half a unit between them, and the last ends at
        // x 79.5, within the palm's edge at 80.
        for (int i = 0; i < 4; ++i)
            pen.body(rrect(22 + i * 14.5, 18, 14, 26, 7), pen.main.lighter(108));
        pen.body(rrect(14, 46, 30, 16, 8), pen.main.lighter(104));
        pen.body(rrect(30, 72, 40, 20, 4), pen.accent);
    };
    t["boot"] = [](Pen& pen) {
        QPainterPath b = path("M 28 10 L 56 10 L 56 54 C 70 56 88 62 90 76 L 90 84 L 20 84 L 26 50 Z");
        pen.body(b);
        // The sole starts at y 82 and covers the boot's lower edge at 84.
        pen.body(rrect(18, 82, 74, 10, 3), pen.accent);
        pen.flat(rrect(28, 22, 28, 6, 2), pen.main.darker(140));
        pen.flat(rrect(28, 34, 28, 6, 2), pen.main.darker(140));
    };
    t["footprints"] = [](Pen& pen) {
        auto foot = [&](qreal x, qreal y, qreal a) {
            QPainterPath f = ellipse(x, y, 10, 16);
            // Toes are 6 units apart, and the middle two sit 3 higher, at y - 23 instead of y -
            // 20. They are merged with the sole before the rotation, so the whole print turns as
            // one.
            for (int i = 0; i < 4; ++i)
                f.addEllipse(QPointF(x - 9 + i * 6, y - 20 - (i == 1 || i == 2 ? 3 : 0)), 3, 3.5);
            pen.body(rotated(merged(f), a, QPointF(x, y)));
        };
        foot(34, 70, -12);
        foot(66, 38, 12);
    };
    t["spikes"] = [](Pen& pen) {
        pen.body(rrect(8, 74, 84, 16, 4), pen.main.darker(130));
        // Spikes are 16 wide and 18 apart, with tips at y 18 for even i and 32 for odd. The
        // literal 18.0 makes the sum a qreal; a plain int computed from i would be a narrowing
        // error inside the braces.
        for (int i = 0; i < 5; ++i) {
            const qreal x = 14 + i * 18;
            pen.body(poly({ { x - 8, 76 }, { x, 18.0 + (i % 2) * 14 }, { x + 8, 76 } }), i % 2 ? pen.main : pen.accent);
        }
    };
    t["caltrops"] = [](Pen& pen) {
        // The x coordinate doubles as the star's rotation, which gives each caltrop its own angle
        // without random numbers, so the picture is repeatable. The three lower ones, with y above
        // 60, take the accent colour.
        for (const QPointF& c : { QPointF(30, 40), QPointF(68, 34), QPointF(50, 70), QPointF(20, 76), QPointF(82, 72) })
            pen.body(star(c.x(), c.y(), 16, 4, 4, c.x()), c.y() > 60 ? pen.accent : pen.main);
    };
    t["thorns"] = [](Pen& pen) {
        QPainterPath vine;
        vine.moveTo(8, 70);
        vine.cubicTo(30, 30, 60, 90, 92, 40);
        pen.line(vine, pen.main, 9);
        for (int i = 0; i < 6; ++i) {
            const qreal x = 16 + i * 14;
            // qSin takes radians, so the thorn bases wave between y 52 and 72: i = 1 gives 62 - 10
            // * 0.89, about 53. This is computed apart from the vine's curve, so reshaping the
            // vine does not move the thorns.
            const qreal y = 62 - 10 * qSin(i * 1.1);
            pen.body(poly({ { x - 5, y }, { x + 2, y - 22 }, { x + 6, y } }), pen.accent);
        }
    };
    t["net"] = [](Pen& pen) {
        QPainterPath n;
        // Six strands run each way. The vertical ones start 15 apart and end 8 apart, from x 12 to
        // 87 at the top and 30 to 70 below, which draws the net together. The cross strands sag
        // about 4.5 units in the middle, three quarters of their 6-unit control offset.
        for (int i = 0; i <= 5; ++i) {
            n.moveTo(12 + i * 15, 12);
            n.cubicTo(12 + i * 15, 50, 20 + i * 12, 70, 30 + i * 8, 90);
            n.moveTo(12, 12 + i * 15);
            n.cubicTo(40, 18 + i * 15, 60, 18 + i * 15, 88, 12 + i * 15);
        }
        pen.line(n, pen.main, 4);
        for (int i = 0; i < 4; ++i)
            pen.body(circle(14 + i * 24, 10, 5), pen.accent);
    };
    t["log"] = [](Pen& pen) {
        QPainterPath ropes = path("M 30 2 L 30 44 M 70 2 L 70 44");
        pen.line(ropes, QColor(210, 190, 150), 4);
        // The log starts at y 40 and hides the rope ends, which reach down to 44.
        pen.body(rrect(10, 40, 80, 30, 14), kWood);
        pen.body(ellipse(82, 55, 9, 15), kWood.lighter(130));
        pen.p.strokePath(ellipse(82, 55, 4, 8), QPen(kWood.darker(150), 2));
        // Spike bases lie on the log's lower edge at y 70. As with the other spikes, the decimal
        // literals keep the braced coordinates free of int narrowing.
        for (int i = 0; i < 4; ++i)
            pen.body(poly({ { 18.0 + i * 18, 70 }, { 24.0 + i * 18, 90 }, { 30.0 + i * 18, 70 } }), pen.main);
    };
    t["icicles"] = [](Pen& pen) {
        pen.body(rrect(6, 8, 88, 14, 5), pen.main.lighter(120));
        // The loop reads exactly five lengths. Each tip is at 18 plus the length, so 80 reaches y
        // 98, and a longer one would soon leave the square.
        const qreal lens[] = { 60, 38, 80, 46, 66 };
        for (int i = 0; i < 5; ++i) {
            const qreal x = 16 + i * 17;
            pen.body(poly({ { x - 8, 18 }, { x, 18 + lens[i] }, { x + 8, 18 } }), i % 2 ? pen.accent : pen.main);
        }
    };
    t["grate"] = [](Pen& pen) {
        pen.body(rrect(10, 40, 80, 50, 6), pen.main.darker(130));
        for (int i = 0; i < 5; ++i)
            pen.flat(rrect(16 + i * 15, 46, 8, 38, 3), QColor(40, 30, 30));
        // The ellipse is centred on the opening's lower edge at y 84, so clipping leaves only its
        // upper half, a glow rising to 62. It is translucent and lies over the bars' dark slots.
        pen.flat(rrect(16, 46, 68, 38, 4).intersected(ellipse(50, 84, 40, 22)), withAlpha(pen.accent, 160));
        QPainterPath flames;
        for (int i = 0; i < 3; ++i)
            flames.addPath(drop(30 + i * 20, 34 - (i == 1 ? 8 : 0), 9));
        pen.body(flames, pen.accent);
    };
    t["vent"] = [](Pen& pen) {
        pen.body(rrect(8, 20, 30, 60, 5), pen.main.darker(120));
        for (int i = 0; i < 4; ++i)
            pen.flat(rrect(14, 28 + i * 12, 18, 6, 2), pen.dark);
        QPainterPath gust;
        // Each gust is an S curve: its first control point is 6 above the ends and its second 8
        // below. Separate moveTo calls keep the three streams apart.
        for (int i = 0; i < 3; ++i) {
            gust.moveTo(44, 32 + i * 18);
            gust.cubicTo(62, 26 + i * 18, 74, 40 + i * 18, 92, 32 + i * 18);
        }
        pen.line(gust, pen.accent, 7);
    };
    t["darts"] = [](Pen& pen) {
        for (int i = 0; i < 3; ++i) {
            const qreal y = 26 + i * 24;
            // The odd row is shifted 12 units to stagger the darts. Shaft, head and feathers are
            // measured from this x, so the whole dart moves together.
            const qreal x = 10 + (i % 2) * 12;
            pen.body(rrect(x + 20, y - 3, 44, 6, 2), kWood);
            pen.body(poly({ { x + 64, y - 8 }, { x + 80, y }, { x + 64, y + 8 } }), pen.main);
            pen.body(poly({ { x + 4, y - 10 }, { x + 22, y - 3 }, { x + 22, y + 3 }, { x + 4, y + 10 } }), pen.accent);
        }
    };
    t["zapper"] = [](Pen& pen) {
        pen.body(rrect(30, 60, 40, 30, 5), pen.main.darker(120));
        pen.body(rrect(42, 24, 16, 38, 4), kSteel);
        pen.body(circle(50, 22, 13), pen.accent);
        // The two bolts mirror each other about x 50 (38 and 62, 12 and 88). They start just
        // inside the ball's edge, about 12.6 from its centre against a radius of 13, so no gap
        // shows.
        QPainterPath arcs = path("M 38 18 L 24 26 L 30 34 L 12 44 M 62 18 L 76 26 L 70 34 L 88 44");
        pen.line(arcs, pen.accent, 4);
    };
    t["launchpad"] = [](Pen& pen) {
        pen.body(poly({ { 6, 76 }, { 94, 76 }, { 82, 92 }, { 18, 92 } }), pen.main.darker(125));
        // The round plate spans y 65 to 83 and covers most of the base's top edge at 76.
        pen.body(ellipse(50, 74, 40, 9), pen.main);
        pen.body(
            poly({ { 50, 8 }, { 76, 36 }, { 60, 36 }, { 60, 64 }, { 40, 64 }, { 40, 36 }, { 24, 36 } }), pen.accent);
    };
    t["campfire"] = [](Pen& pen) {
        // Both logs are the same bar turned by 14 and -14 degrees about its own centre (50, 80),
        // which makes them cross evenly. The second is darker so that the two stand apart.
        pen.body(rotated(rrect(12, 74, 76, 12, 5), 14, QPointF(50, 80)), kWood);
        pen.body(rotated(rrect(12, 74, 76, 12, 5), -14, QPointF(50, 80)), kWood.darker(115));
        QPainterPath f
            = path("M 50 10 C 60 30 78 40 72 62 C 68 76 32 76 28 62 C 24 46 38 42 40 26 C 46 34 48 22 50 10 Z");
        pen.body(f, pen.main);
        pen.body(drop(50, 60, 10), pen.accent);
    };
    t["wall"] = [](Pen& pen) {
        // Battlements 14 wide at a step of 22 begin at x 10 and end at 90, flush with the wall.
        // They reach 2 units into it, so the merge leaves one outline.
        QPainterPath w = rrect(10, 30, 80, 60, 3);
        for (int i = 0; i < 4; ++i)
            w.addRect(10 + i * 22, 18, 14, 14);
        pen.body(merged(w));
        QPainterPath bricks;
        for (int r = 0; r < 3; ++r) {
            bricks.moveTo(10, 48 + r * 14);
            bricks.lineTo(90, 48 + r * 14);
            for (int c = 0; c < 4; ++c) {
                // The odd row shifts by 10, half of a 20-unit brick, so the upright joints do not
                // line up between courses.
                const qreal x = 22 + c * 20 + (r % 2) * 10;
                bricks.moveTo(x, 34 + r * 14);
                bricks.lineTo(x, 48 + r * 14);
            }
        }
        pen.p.strokePath(bricks.intersected(rrect(10, 30, 80, 60, 3)), QPen(pen.main.darker(150), 2.5));
        pen.body(rrect(40, 62, 20, 28, 9), pen.accent);
    };
    t["runestone"] = [](Pen& pen) {
        QPainterPath s = path("M 24 92 L 20 30 C 22 12 78 8 80 30 L 78 92 Z");
        pen.body(s);
        QPainterPath rune = path("M 50 26 L 50 78 M 50 36 L 64 48 M 50 48 L 36 60 M 50 56 L 64 68");
        pen.p.strokePath(rune, QPen(pen.accent, 6, Qt::SolidLine, Qt::RoundCap));
    };
    t["splash"] = [](Pen& pen) {
        QPainterPath s
            = path("M 10 84 C 20 60 26 66 30 44 C 36 60 40 56 50 20 C 60 56 64 60 70 44 C 74 66 80 60 90 84 Z");
        pen.body(s);
        // The puddle spans y 78 to 94 and hides the straight lower edge of the splash at 84.
        pen.body(ellipse(50, 86, 42, 8), pen.main.darker(110));
        pen.body(drop(24, 24, 6), pen.accent);
        pen.body(drop(78, 18, 5), pen.accent);
    };
    t["turret"] = [](Pen& pen) {
        pen.body(poly({ { 22, 92 }, { 34, 62 }, { 66, 62 }, { 78, 92 } }), pen.main.darker(125));
        pen.body(rrect(26, 34, 48, 34, 12), pen.main);
        // The barrel starts inside the housing, at x 60 of its 26 to 74, and runs on to 94, so the
        // two look joined.
        pen.body(rrect(60, 40, 34, 12, 4), kSteel);
        pen.body(circle(42, 50, 8), pen.accent);
    };
    t["pylon"] = [](Pen& pen) {
        pen.body(poly({ { 30, 92 }, { 42, 30 }, { 58, 30 }, { 70, 92 } }), pen.main);
        QPainterPath lattice;
        for (int i = 0; i < 4; ++i) {
            // Braces widen by 2.5 on each side per 14 units of height, close to the tower's own
            // slope of 12 in 62, or about 2.7. A new tower shape needs a new step here.
            lattice.moveTo(40 - i * 2.5, 40 + i * 14);
            lattice.lineTo(60 + i * 2.5, 52 + i * 14);
        }
        pen.p.strokePath(lattice, QPen(pen.main.darker(150), 3));
        pen.body(circle(50, 22, 14), pen.accent);
        pen.line(arc(50, 22, 24, 1, 20, 140), pen.accent, 4);
    };
    t["mortar"] = [](Pen& pen) {
        // The tube pivots near its lower end, so the turn swings the muzzle from (48, 16) to about
        // (75, 23), where the round shell at (76, 16) overlaps it. The legs are drawn later and
        // cover the pivot.
        pen.body(rotated(rrect(36, 16, 24, 60, 6), 30, QPointF(48, 70)), pen.main);
        pen.body(poly({ { 20, 90 }, { 48, 64 }, { 76, 90 } }), pen.main.darker(125));
        pen.body(circle(76, 16, 10), pen.accent);
    };
    t["magnet"] = [](Pen& pen) {
        // The bend's radius of 26 puts its ends at x 24 and 76, the centres of the 18-wide legs,
        // which begin at y 44 where the half circle ends. Radius, width and leg positions have to
        // change together.
        pen.line(arc(50, 44, 26, 1, 0, 180), pen.main, 18);
        pen.body(rrect(15, 44, 18, 34, 2), pen.main);
        pen.body(rrect(67, 44, 18, 34, 2), pen.main);
        pen.body(rrect(15, 70, 18, 14, 2), kSteel);
        pen.body(rrect(67, 70, 18, 14, 2), kSteel);
    };
    t["scanner"] = [](Pen& pen) {
        pen.body(circle(50, 50, 42), pen.dark.lighter(200));
        pen.p.strokePath(ring(50, 50, 28, 14), QPen(pen.main, 3));
        QPainterPath sweep;
        sweep.moveTo(50, 50);
        // Qt counts angles anticlockwise from three o'clock, so 90 with a span of -70 sweeps
        // clockwise from straight up to 20 degrees. The dot at (66, 34) lies at 45 degrees, inside
        // the wedge.
        sweep.arcTo(QRectF(10, 10, 80, 80), 90, -70);
        sweep.closeSubpath();
        pen.flat(sweep, withAlpha(pen.main, 150));
        pen.body(circle(66, 34, 6), pen.accent);
        // The rim is stroked last, over the dial's edge, so the screen keeps a clean frame in the
        // main colour.
        pen.p.strokePath(circle(50, 50, 42), QPen(pen.main, 5));
    };
}

} // namespace artgen
