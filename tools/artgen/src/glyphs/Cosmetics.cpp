// Silhouettes of the cosmetic types: outfits, back pieces, tools, gliders, emotes, wraps, music
// and vehicle parts.
#include "glyphs/Figures.h"
#include "glyphs/Glyphs.h"

#include <QtMath>
#include <cmath>
#include <vector>

namespace artgen::figure {

using namespace shape;

namespace {

    /// A standing figure; `pose` 0 arms down, 1 hands on hips, 2 one arm raised, 3 both arms up.
    void person(Pen& pen, Seed& seed, int pose, bool aura)
    {
        // Light skin and head, a top in the item's detail colour, trousers in a contrasting one.
        const QColor skin = pen.main;
        // The detail colour also drives the rest of the clothing: trousers, belt and headgear are
        // derived from it, so changing it recolours the whole outfit.
        const QColor top = pen.accent;
        QColor legs;
        // Turns the top's hue by 0.45 to 0.65 of the colour circle and wraps past 1. A top at 0.8
        // with a draw of 0.1 gives 1.35, hence 0.35. This is the first draw from the seed here;
        // adding one before it would change the trousers, chest detail and headgear of existing
        // pictures.
        legs.setHsvF(std::fmod(top.hsvHueF() + 0.45f + static_cast<float>(seed.range(0, 0.2)), 1.0f), 0.45f, 0.45f);
        // Painted before the figure so the body covers the rings' middle. They fade outward, with
        // alpha 150, 110 and 70.
        if (aura) {
            for (int i = 0; i < 3; ++i)
                pen.p.strokePath(ellipse(50, 54, 30 + i * 8, 44 + i * 5), QPen(withAlpha(top, 150 - i * 40), 3));
        }
        // Legs go in before the torso, whose hem at y 64 hides the hip ends at y 62.
        QPainterPath legPaths;
        legPaths.addPath(rod({ 44, 62 }, { 40, 92 }, 10));
        legPaths.addPath(rod({ 56, 62 }, { 60, 92 }, 10));
        pen.body(merged(legPaths), legs);
        // Kept as a path because the belt is clipped to it. At y 55 the torso's left edge is at
        // about 38.7, so a belt starting at 37 would otherwise stick out.
        QPainterPath torso = path("M 35 29 L 65 29 L 60 64 L 40 64 Z");
        pen.body(torso, top);
        // Sleeves in the top's colour over the torso's edges, bare hands at their ends.
        QPainterPath arms;
        // Hand centres chosen together with the pose and painted after the sleeves, so each pose
        // must set both to keep the hands on the arm ends.
        std::vector<QPointF> hands;
        // Adds one straight sleeve segment. A bent arm takes two calls that share the elbow point,
        // and merging the path later fuses the overlap at that joint.
        auto limb = [&arms](QPointF a, QPointF b) { arms.addPath(rod(a, b, 8)); };
        // Poses other than 1, 2 and 3 fall to the default with both arms down, so an unexpected
        // number still gives a complete figure.
        switch (pose) {
        case 1:
            limb({ 37, 33 }, { 27, 47 });
            limb({ 27, 47 }, { 38, 57 });
            limb({ 63, 33 }, { 73, 47 });
            limb({ 73, 47 }, { 62, 57 });
            hands = { { 39, 57 }, { 61, 57 } };
            break;
        case 2:
            limb({ 37, 33 }, { 30, 58 });
            limb({ 63, 33 }, { 75, 20 });
            limb({ 75, 20 }, { 77, 9 });
            hands = { { 30, 62 }, { 77, 6 } };
            break;
        case 3:
            limb({ 37, 33 }, { 23, 18 });
            limb({ 23, 18 }, { 20, 8 });
            limb({ 63, 33 }, { 77, 18 });
            limb({ 77, 18 }, { 80, 8 });
            hands = { { 20, 5 }, { 80, 5 } };
            break;
        default:
            limb({ 37, 33 }, { 31, 58 });
            limb({ 63, 33 }, { 69, 58 });
            hands = { { 31, 62 }, { 69, 62 } };
            break;
        }
        // Sleeves, then hands, then head: each later part covers the ends of the earlier ones. The
        // slightly darker shade keeps the arms visible against a torso of the same colour.
        pen.body(merged(arms), top.darker(112));
        for (const QPointF& h : hands)
            pen.body(circle(h.x(), h.y(), 4.5), skin);
        pen.body(ellipse(50, 17, 9, 10), skin);
        // Belt, and a collar or an emblem.
        pen.flat(rrect(37, 55, 26, 4, 1).intersected(torso), legs.darker(140));
        // This draw is made for every person, whatever the pose, so the headgear draw below stays
        // at the same place in the seed's sequence.
        if (seed.pick(2) == 0)
            pen.flat(poly({ { 40, 29 }, { 60, 29 }, { 54, 38 }, { 46, 38 } }), skin.darker(115));
        else
            pen.flat(star(50, 42, 6, 2.5, 5), QColor(250, 250, 255));
        // Receives the head's centre and half width from the ellipse above; move or resize the
        // head and these three numbers must follow. Comes last so that it lies over the head.
        headgear(pen, seed.pick(kHeadgearCount), 50, 17, 9, legs.lighter(130));
    }

    // Takes no seed, so two items differ only by their pen colours. The head keeps its own fixed
    // yellow.
    void brickPerson(Pen& pen)
    {
        const QColor body = pen.main;
        pen.body(rrect(40, 62, 9, 30, 1), body.darker(115));
        pen.body(rrect(51, 62, 9, 30, 1), body.darker(115));
        pen.body(rrect(38, 58, 24, 8, 1), body.darker(130));
        pen.body(poly({ { 36, 30 }, { 64, 30 }, { 67, 60 }, { 33, 60 } }), body);
        // The arms mirror each other about x 50 and turn by opposite angles about their shoulders.
        // The rings below are the hands and are placed by hand, so they do not follow a changed
        // angle.
        pen.body(rotated(rrect(26, 32, 9, 24, 3), 12, QPointF(30, 32)), body);
        pen.body(rotated(rrect(65, 32, 9, 24, 3), -12, QPointF(70, 32)), body);
        pen.body(ring(27, 58, 5, 2.2), pen.accent);
        pen.body(ring(73, 58, 5, 2.2), pen.accent);
        pen.body(rrect(42, 12, 16, 16, 3), QColor(242, 204, 70));
        pen.body(rrect(45, 7, 10, 6, 1), QColor(242, 204, 70));
        pen.flat(circle(46, 19, 1.6), pen.dark);
        pen.flat(circle(54, 19, 1.6), pen.dark);
        // Stroked directly on the painter as a plain thin line instead of going through the pen's
        // shape helpers.
        pen.p.strokePath(arc(50, 21, 4, 1.5, 200, 140), QPen(pen.dark, 1.5));
    }

    // The handle is drawn first so that the bag, whose top is at y 24, covers the arc's lower ends
    // at y 26. The seed decides only between a star and a disc on the pocket.
    void backpack(Pen& pen, Seed& seed)
    {
        pen.line(arc(50, 26, 14, 1, 0, 180), pen.main.darker(130), 6);
        pen.body(rrect(22, 24, 56, 68, 16));
        pen.body(rrect(22, 24, 56, 28, 14), pen.main.lighter(112));
        pen.body(rrect(32, 60, 36, 24, 6), pen.main.darker(112));
        pen.flat(rrect(46, 44, 8, 12, 2), pen.accent);
        if (seed.pick(2))
            pen.body(star(50, 72, 8, 3.5, 5), pen.accent);
        else
            pen.body(circle(50, 72, 6), pen.accent);
    }

    // One shaft with one of three head outlines, picked by the seed. The head is painted after the
    // shaft and hides its upper end.
    void pickaxeTool(Pen& pen, Seed& seed)
    {
        pen.body(rod(QPointF(30, 92), QPointF(64, 24), 9), QColor(150, 100, 60));
        // Both ends lie on the shaft's centre line, which climbs 2 units for each unit to the
        // right: from (30, 92), 4 across gives (34, 84) and 10 across gives (40, 72).
        pen.flat(rod(QPointF(34, 84), QPointF(40, 72), 9), pen.accent);
        QPainterPath head;
        const int style = seed.pick(3);
        if (style == 0) {
            head.moveTo(12, 34);
            head.cubicTo(36, 8, 76, 6, 96, 18);
            head.cubicTo(78, 20, 54, 22, 38, 38);
            head.closeSubpath();
        } else if (style == 1) {
            head.moveTo(42, 6);
            head.cubicTo(70, 4, 92, 22, 94, 44);
            head.cubicTo(82, 34, 70, 30, 60, 34);
            head.lineTo(52, 22);
            head.closeSubpath();
        } else {
            head = poly({ { 20, 20 }, { 56, 10 }, { 88, 10 }, { 72, 30 }, { 40, 36 } });
        }
        pen.body(head, pen.main);
        pen.shine(rod(QPointF(40, 18), QPointF(74, 12), 3), 110);
    }

    void glider(Pen& pen, Seed& seed)
    {
        QPainterPath wing = path("M 4 44 C 20 10 80 10 96 44 C 80 34 20 34 4 44 Z");
        pen.body(wing);
        // Gives 3 to 5 sections, and the loop draws one line fewer, 2 to 4, since the wing's tips
        // need none. With 4 sections the lines start at x 27, 50 and 73.
        const int ribs = 3 + seed.pick(3);
        QPainterPath lines;
        for (int i = 1; i < ribs; ++i) {
            const qreal x = 4 + 92.0 * i / ribs;
            // Lines start lower the farther they are from the middle, to follow the wing's curve:
            // x 27 gives 22 + 23 * 0.3 = 28.9. They all meet at (50, 72), where the hub painted
            // afterwards covers the junction.
            lines.moveTo(x, 22 + qAbs(x - 50) * 0.3);
            lines.lineTo(50, 72);
        }
        pen.flat(wing.intersected(rrect(0, 0, 34, 100, 0)), pen.accent);
        pen.p.strokePath(lines, QPen(QColor(220, 226, 236, 200), 1.5));
        pen.body(circle(50, 72, 5), pen.main.darker(120));
        pen.body(rod(QPointF(50, 76), QPointF(50, 92), 6), pen.main.darker(120));
    }

    // Reuses the standing figure with both arms up, the one pose outfits never get. The two motion
    // arcs, 30 to 70 and 110 to 150 degrees, mirror each other about the vertical.
    void emoteFigure(Pen& pen, Seed& seed)
    {
        person(pen, seed, 3, false);
        QPainterPath motion;
        motion.addPath(arc(50, 30, 42, 3, 110, 40));
        motion.addPath(arc(50, 30, 42, 3, 30, 40));
        pen.flat(motion, pen.accent);
        pen.body(star(12, 70, 6, 2, 4, 0), pen.accent);
        pen.body(star(88, 64, 5, 2, 4, 0), pen.accent);
    }

    void wrap(Pen& pen, Seed& seed)
    {
        // Borrows the registered rifle glyph, so the arms glyphs must be in the table. Gun drawing
        // restores the painter's transform, and the coordinates below depend on that.
        Glyphs::all().draw(pen, "rifle");
        // Paint blobs over the weapon body in the accent colour.
        const QPainterPath clip = rrect(8, 40, 88, 22, 4);
        for (int i = 0; i < 6; ++i)
            pen.flat(
                ellipse(seed.range(14, 86), seed.range(42, 58), seed.range(4, 8), seed.range(2, 4)).intersected(clip),
                withAlpha(pen.accent, 200));
        // The swatch and its stripe turn about the same pivot, which keeps the stripe square to
        // the swatch.
        pen.body(rotated(rrect(60, 66, 30, 22, 4), -10, QPointF(75, 77)), pen.accent);
        pen.flat(rotated(rrect(64, 70, 22, 4, 2), -10, QPointF(75, 77)), pen.main);
    }

    // The hills stand exactly on the picture area's lower edge at y 74 and reach its sides at x 14
    // and 86, so resizing that area means moving these points too. The bar's fill is a fixed
    // length.
    void loadingScreen(Pen& pen)
    {
        pen.body(rrect(8, 16, 84, 64, 6), QColor(236, 226, 196));
        pen.flat(rrect(14, 22, 72, 52, 3), pen.main.darker(140));
        QPainterPath hills
            = poly({ { 14, 74 }, { 14, 56 }, { 34, 38 }, { 48, 52 }, { 62, 34 }, { 86, 60 }, { 86, 74 } });
        pen.flat(hills, pen.main);
        pen.flat(circle(72, 32, 6), pen.accent);
        pen.body(rrect(20, 84, 60, 8, 4), pen.main.darker(130));
        pen.flat(rrect(22, 86, 36, 4, 2), pen.accent);
    }

    void sprayCan(Pen& pen)
    {
        pen.body(rrect(28, 34, 34, 58, 6));
        pen.body(rrect(32, 24, 26, 12, 4), QColor(200, 205, 214));
        pen.body(rrect(40, 16, 10, 10, 2), pen.accent);
        pen.flat(rrect(28, 50, 34, 20, 0).intersected(rrect(28, 34, 34, 58, 6)), pen.accent);
        // Nine drops fan out from -40 to 40 degrees while their distance cycles through 10, 19 and
        // 28, which scatters them without a seed. Drop 4 has angle 0 and distance 19, so it lands
        // at (83, 20).
        for (int i = 0; i < 9; ++i) {
            const qreal a = qDegreesToRadians(-40.0 + i * 10);
            const qreal r = 10 + (i % 3) * 9;
            pen.flat(circle(52 + r * qCos(a) + 12, 20 + r * qSin(a), 2.6), pen.accent);
        }
    }

    void contrail(Pen& pen)
    {
        // The strands start spread out and draw together toward the upper right, thinning from 7
        // to 5, with the middle one in the accent colour. The large star afterwards covers the end
        // of the first strand at (84, 10).
        for (int i = 0; i < 3; ++i) {
            QPainterPath trail;
            trail.moveTo(14 + i * 10, 92);
            trail.cubicTo(20 + i * 12, 50, 70 - i * 8, 60, 84 - i * 4, 10 + i * 8);
            pen.line(trail, i == 1 ? pen.accent : pen.main, 7 - i);
        }
        pen.body(star(84, 12, 10, 3, 4, 0), pen.accent);
        pen.body(star(30, 30, 6, 2, 4, 0), pen.accent);
        pen.body(star(64, 80, 5, 2, 4, 0), pen.accent);
    }

    // The slanted beam comes last and spans from the left stem's outer edge at x 38 to the right
    // stem's at 87, hiding both stem tops.
    void notes(Pen& pen)
    {
        pen.body(ellipse(30, 76, 13, 10));
        pen.body(ellipse(72, 68, 13, 10));
        pen.body(rrect(38, 20, 7, 58, 2));
        pen.body(rrect(80, 12, 7, 58, 2));
        pen.body(poly({ { 38, 20 }, { 87, 12 }, { 87, 26 }, { 38, 34 } }), pen.accent);
    }

    void jamTrack(Pen& pen)
    {
        // Bar heights, centred on y 60: the tallest, 60, runs from 30 to 90. The loop's count of 7
        // must match the number of entries.
        const qreal hs[] = { 20, 44, 30, 60, 38, 24, 50 };
        for (int i = 0; i < 7; ++i)
            pen.body(rrect(8 + i * 12, 60 - hs[i] / 2, 8, hs[i], 4), i % 2 ? pen.accent : pen.main);
        pen.body(ellipse(70, 86, 9, 7));
        pen.body(rrect(75, 56, 5, 30, 2));
    }

    void umbrella(Pen& pen)
    {
        // The dome ends at the right edge, so the scallops are laid from right to left, ending at
        // x 72, 50, 28 and 6. Counting the loop upward would make the outline cross itself.
        QPainterPath canopy;
        canopy.moveTo(6, 50);
        canopy.cubicTo(10, 14, 90, 14, 94, 50);
        for (int i = 3; i >= 0; --i)
            canopy.quadTo(12 + i * 22 + 11, 42, 6 + i * 22, 50);
        canopy.closeSubpath();
        pen.body(canopy);
        // The accent panels are rough triangles cut to the canopy. Their feet at x 28, 50, 72 and
        // 94 sit on the scallop points, so a different scallop width needs new panels.
        pen.flat(canopy.intersected(poly({ { 50, 16 }, { 28, 50 }, { 50, 50 } })), pen.accent);
        pen.flat(canopy.intersected(poly({ { 50, 16 }, { 72, 50 }, { 94, 50 }, { 94, 30 } })), pen.accent);
        QPainterPath handle = path("M 50 46 L 50 84 C 50 94 36 94 36 84");
        pen.line(handle, QColor(150, 100, 60), 5);
    }

    void wheel(Pen& pen, Seed& seed)
    {
        pen.body(circle(50, 50, 42), QColor(46, 50, 60));
        pen.body(circle(50, 50, 28), pen.main);
        // Five to seven spokes. Each is drawn pointing up and turned about the centre, 72 degrees
        // apart for five. The hub, painted afterwards with radius 8, covers their inner ends.
        const int spokes = 5 + seed.pick(3);
        for (int i = 0; i < spokes; ++i)
            pen.flat(rotated(rrect(47, 24, 6, 22, 2), i * 360.0 / spokes, QPointF(50, 50)), pen.main.darker(140));
        pen.body(circle(50, 50, 8), pen.accent);
        pen.p.strokePath(circle(50, 50, 36), QPen(QColor(70, 76, 90), 2, Qt::DashLine));
    }

    // The body and decal variants share everything except the stripe and star. Wheels are painted
    // last so they overlap the body and the stripe.
    void car(Pen& pen, bool decal)
    {
        QPainterPath body = path("M 6 64 L 8 50 L 28 46 L 40 30 L 68 30 L 80 46 L 94 50 L 94 64 Z");
        pen.body(body);
        pen.flat(poly({ { 42, 34 }, { 54, 34 }, { 54, 46 }, { 32, 46 } }), QColor(170, 210, 240));
        pen.flat(poly({ { 58, 34 }, { 66, 34 }, { 76, 46 }, { 58, 46 } }), QColor(170, 210, 240));
        if (decal) {
            pen.flat(rrect(10, 52, 80, 5, 2), pen.accent);
            pen.body(star(50, 58, 8, 3.5, 5), pen.accent);
        }
        for (const qreal x : { 26.0, 74.0 }) {
            pen.body(circle(x, 66, 11), QColor(46, 50, 60));
            pen.body(circle(x, 66, 5), pen.accent);
        }
    }

    // `neck` is how far the neck's end rises above y 62: 44 for the guitar puts it at (70.4, 18),
    // 56 for the bass at (77.6, 6). The sideways factor 0.6 leans the neck about 31 degrees, which
    // the headstock's 30 degree turn matches. The body is painted after the neck and hides its
    // lower end.
    void guitar(Pen& pen, qreal neck)
    {
        QPainterPath g;
        g.addEllipse(QPointF(34, 72), 24, 21);
        g.addEllipse(QPointF(50, 50), 17, 15);
        const QPainterPath bodyPath = rotated(merged(g), -30, QPointF(44, 62));
        const QPointF headEnd(44 + neck * 0.6, 62 - neck);
        pen.body(rod(QPointF(46, 56), headEnd, 7), QColor(150, 100, 60));
        pen.body(rotated(rrect(headEnd.x() - 5, headEnd.y() - 10, 10, 14, 3), 30, headEnd), pen.main.darker(120));
        pen.body(bodyPath);
        pen.flat(circle(46, 60, 5), pen.dark);
        pen.flat(rotated(rrect(30, 68, 16, 4, 1), -30, QPointF(38, 70)), pen.accent);
    }

    void drums(Pen& pen)
    {
        pen.body(rrect(18, 46, 64, 40, 4));
        // The drumhead is centred on the shell's top edge and its half width of 32 equals half the
        // shell's 64, so the two outlines meet at the sides.
        pen.body(ellipse(50, 46, 32, 10), QColor(236, 240, 250));
        pen.flat(rrect(18, 62, 64, 6, 0), pen.accent);
        pen.body(rod(QPointF(24, 10), QPointF(46, 40), 4), QColor(220, 190, 140));
        pen.body(rod(QPointF(80, 12), QPointF(56, 40), 4), QColor(220, 190, 140));
    }

    void microphone(Pen& pen)
    {
        // A cradle of radius 22 around (50, 40). Its lowest point is y 62, exactly where the stem
        // starts.
        pen.line(arc(50, 40, 22, 1, 200, 140), pen.main.darker(120), 5);
        pen.body(rrect(36, 8, 28, 44, 14), QColor(190, 196, 210));
        QPainterPath grill;
        for (int i = 0; i < 4; ++i) {
            grill.moveTo(38, 16 + i * 8);
            grill.lineTo(62, 16 + i * 8);
        }
        pen.p.strokePath(grill.intersected(rrect(36, 8, 28, 44, 14)), QPen(QColor(110, 116, 130), 2));
        pen.body(rrect(46, 62, 8, 24, 2), pen.main);
        pen.body(rrect(32, 86, 36, 8, 3), pen.main);
        pen.flat(rrect(36, 30, 28, 6, 0).intersected(rrect(36, 8, 28, 44, 14)), pen.accent);
    }

    void keytar(Pen& pen)
    {
        QPainterPath k = path("M 8 60 L 70 30 L 90 24 L 94 34 L 76 44 L 18 78 Z");
        pen.body(k);
        // Each key steps 6.5 right and 3.2 up, a slope of about 26 degrees, which is why the keys
        // are turned by -26. Keys 1, 4 and 7 are dark.
        for (int i = 0; i < 8; ++i) {
            const qreal x = 16 + i * 6.5;
            const qreal y = 62 - i * 3.2;
            pen.flat(
                rotated(rrect(x, y, 4.5, 10, 1), -26, QPointF(x, y)), i % 3 == 1 ? pen.dark : QColor(240, 244, 250));
        }
        pen.body(circle(84, 32, 4), pen.accent);
    }

    // Ears, inner ears and eyes are mirrored about x 50; a change to one side needs the matching
    // value, 100 minus x, on the other.
    void pet(Pen& pen)
    {
        pen.body(ellipse(50, 62, 30, 26));
        pen.body(poly({ { 24, 50 }, { 22, 18 }, { 44, 38 } }));
        pen.body(poly({ { 76, 50 }, { 78, 18 }, { 56, 38 } }));
        pen.flat(poly({ { 27, 44 }, { 26, 26 }, { 38, 38 } }), pen.accent);
        pen.flat(poly({ { 73, 44 }, { 74, 26 }, { 62, 38 } }), pen.accent);
        pen.flat(ellipse(40, 58, 4, 5), pen.dark);
        pen.flat(ellipse(60, 58, 4, 5), pen.dark);
        pen.flat(poly({ { 46, 68 }, { 54, 68 }, { 50, 73 } }), pen.dark);
    }

    // The boxes overlap, so their painting order decides which is in front. Each ribbon is centred
    // on its own box, at x 48 and 69, and the star sits above the first.
    void bundle(Pen& pen)
    {
        pen.body(rrect(10, 52, 44, 40, 4), pen.main.darker(110));
        pen.body(rrect(46, 46, 46, 46, 4));
        pen.body(rrect(26, 14, 44, 40, 4), pen.main.lighter(110));
        pen.flat(rrect(44, 14, 8, 40, 0), pen.accent);
        pen.flat(rrect(66, 46, 6, 46, 0), pen.accent);
        pen.body(star(48, 12, 8, 3, 4, 0), pen.accent);
    }

} // namespace

// Maps a type name to its drawing. Outfits draw a pose from 0 to 2, and the mood index runs from 0
// to 7, so kMoods needs at least eight entries. An empty or unknown type falls through to the
// "sparkle" glyph, so a new type shows that until it gets a branch here.
void cosmetic(Pen& pen, const QString& type, Seed& seed)
{
    // Lowered once so that matching ignores case; the names compared below must therefore be
    // written in lower case.
    const QString t = type.toLower();
    if (t == "outfit")
        person(pen, seed, seed.pick(3), false);
    else if (t == "aura")
        person(pen, seed, 0, true);
    else if (t == "lego-outfit")
        brickPerson(pen);
    else if (t == "backpack" || t == "backbling")
        backpack(pen, seed);
    else if (t == "pickaxe")
        pickaxeTool(pen, seed);
    else if (t == "glider")
        glider(pen, seed);
    else if (t == "emote")
        emoteFigure(pen, seed);
    else if (t == "wrap")
        wrap(pen, seed);
    else if (t == "emoji")
        face(pen, kMoods[seed.pick(8)]);
    else if (t == "loading")
        loadingScreen(pen);
    else if (t == "spray")
        sprayCan(pen);
    else if (t == "skydive" || t == "contrail")
        contrail(pen);
    else if (t == "music")
        notes(pen);
    else if (t == "jam-tracks")
        jamTrack(pen);
    else if (t == "pet")
        pet(pen);
    else if (t == "bundle")
        bundle(pen);
    else if (t == "toy")
        Glyphs::all().draw(pen, "ball");
    else if (t == "umbrella")
        umbrella(pen);
    else if (t == "car-wheels")
        wheel(pen, seed);
    else if (t == "car-body")
        car(pen, false);
    else if (t == "car-decal")
        car(pen, true);
    else if (t == "guitar")
        guitar(pen, 44);
    else if (t == "bass")
        guitar(pen, 56);
    else if (t == "drums")
        drums(pen);
    else if (t == "microphone")
        microphone(pen);
    else if (t == "keytar")
        keytar(pen);
    else
        Glyphs::all().draw(pen, "sparkle");
}

} // namespace artgen::figure
