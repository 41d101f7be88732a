// People, llamas, creatures and faces.
#include "glyphs/Figures.h"

#include "glyphs/Glyphs.h"

#include <QtMath>

namespace artgen {

using namespace shape;

namespace figure {

    // The head is an ellipse 0.9r wide and r tall, so it ends at headCy + r, while the shoulder
    // line peaks at headCy + 1.2r; the neck rectangle, from headCy + 0.5r to headCy + 1.3r,
    // bridges that gap. With headCy 34 and r 18, the shoulders end at y 99.7, just inside the 100
    // unit box.
    QPainterPath bust(qreal cx, qreal headCy, qreal r)
    {
        QPainterPath shoulders;
        const qreal top = headCy + r * 1.05;
        shoulders.moveTo(cx - r * 2.1, top + r * 2.6);
        shoulders.cubicTo(cx - r * 2.1, top + r * 0.6, cx - r * 1.4, top + r * 0.15, cx, top + r * 0.15);
        shoulders.cubicTo(cx + r * 1.4, top + r * 0.15, cx + r * 2.1, top + r * 0.6, cx + r * 2.1, top + r * 2.6);
        shoulders.closeSubpath();
        QPainterPath b = shoulders;
        b.addRect(QRectF(cx - r * 0.42, headCy + r * 0.5, r * 0.84, r * 0.8));
        b.addEllipse(QPointF(cx, headCy), r * 0.9, r);
        // QPainterPath fills odd-even by default, so the overlaps of neck, head and shoulders
        // would come out as holes if the parts were only appended; they go through merged() first.
        return merged(b);
    }

    // Every coordinate is an offset from the head centre (cx, y) in multiples of r, so callers
    // must pass the same centre and radius they gave bust(). The colour c paints the main piece
    // and pen.accent the trim.
    void headgear(Pen& pen, int variant, qreal cx, qreal y, qreal r, const QColor& c)
    {
        // Variants wrap round, so 7 gives the hood again. Remainder 6 has no case of its own and
        // reaches the default, as does a negative variant, because -1 % 7 is -1 in C++.
        switch (variant % kHeadgearCount) {
        case 0: { // hood
            QPainterPath hood;
            // The outline goes over the crown from left to right, then returns along an inner edge
            // that peaks at y - 0.7r. That return leg leaves the face uncovered.
            hood.moveTo(cx - r * 1.25, y + r * 1.1);
            hood.cubicTo(cx - r * 1.35, y - r * 1.2, cx - r * 0.2, y - r * 1.55, cx + r * 0.2, y - r * 1.45);
            hood.cubicTo(cx + r * 1.2, y - r * 1.2, cx + r * 1.35, y - r * 0.2, cx + r * 1.25, y + r * 1.1);
            hood.cubicTo(cx + r * 0.9, y + r * 0.2, cx + r * 0.8, y - r * 0.6, cx, y - r * 0.7);
            hood.cubicTo(cx - r * 0.8, y - r * 0.6, cx - r * 0.9, y + r * 0.2, cx - r * 1.25, y + r * 1.1);
            hood.closeSubpath();
            pen.body(hood, c);
            break;
        }
        case 1: { // horned helmet
            // Horns come before the helmet so that it hides their roots: the inner corners at 0.8r
            // and 0.4r from the centre both lie inside the dome painted next.
            pen.body(
                poly({ { cx - r * 0.8, y - r * 0.5 }, { cx - r * 1.5, y - r * 1.6 }, { cx - r * 0.4, y - r * 0.85 } }),
                QColor(236, 226, 200));
            pen.body(
                poly({ { cx + r * 0.8, y - r * 0.5 }, { cx + r * 1.5, y - r * 1.6 }, { cx + r * 0.4, y - r * 0.85 } }),
                QColor(236, 226, 200));
            QPainterPath helm;
            helm.moveTo(cx - r, y - r * 0.1);
            helm.cubicTo(cx - r, y - r * 1.35, cx + r, y - r * 1.35, cx + r, y - r * 0.1);
            helm.closeSubpath();
            pen.body(helm, c);
            // The nose guard runs from y - 0.4r to y + 0.5r, past the rim at y - 0.1r and down
            // over the face, so it has to follow the helmet.
            pen.body(rrect(cx - r * 0.12, y - r * 0.4, r * 0.24, r * 0.9, r * 0.1), c.darker(120));
            break;
        }
        case 2: { // wide-brim hat
            // The brim is painted first and the crown second, so the crown's lower edge at y -
            // 0.5r sits in front of the brim. The band then has to come last to show on the crown.
            pen.body(ellipse(cx, y - r * 0.55, r * 1.6, r * 0.32), c.darker(110));
            pen.body(rrect(cx - r * 0.8, y - r * 1.45, r * 1.6, r * 0.95, r * 0.35), c);
            pen.flat(rrect(cx - r * 0.8, y - r * 0.78, r * 1.6, r * 0.2, 0), pen.accent);
            break;
        }
        case 3: { // bun and headband
            // The bun's lower edge is at y - 0.73r and the hair peaks near y - 0.88r, so painting
            // the hair second tucks the bun behind it.
            pen.body(circle(cx, y - r * 1.15, r * 0.42), c);
            QPainterPath hair;
            hair.moveTo(cx - r * 0.95, y + r * 0.1);
            hair.cubicTo(cx - r, y - r * 1.2, cx + r, y - r * 1.2, cx + r * 0.95, y + r * 0.1);
            // The lower edge bends upwards to about y - 0.28r in the middle, which makes the hair
            // a crescent and keeps the face free.
            hair.cubicTo(cx + r * 0.5, y - r * 0.4, cx - r * 0.5, y - r * 0.4, cx - r * 0.95, y + r * 0.1);
            hair.closeSubpath();
            pen.body(hair, c);
            pen.flat(rrect(cx - r * 0.9, y - r * 0.55, r * 1.8, r * 0.18, r * 0.05), pen.accent);
            break;
        }
        case 4: { // crested helmet
            // The crest reaches from y - 1.8r to y - 0.4r, and the helmet, painted over it, peaks
            // at y - 0.9r, so only the upper part of the crest stays visible.
            pen.body(ellipse(cx, y - r * 1.1, r * 0.25, r * 0.7), pen.accent);
            QPainterPath helm;
            helm.moveTo(cx - r * 1.05, y + r * 0.3);
            helm.cubicTo(cx - r * 1.1, y - r * 1.3, cx + r * 1.1, y - r * 1.3, cx + r * 1.05, y + r * 0.3);
            // These points cut a notch into the dome: cheek pieces between 0.7r and 1.05r from the
            // centre hang to y + 0.3r, with the brow edge at y - 0.15r between them.
            helm.lineTo(cx + r * 0.7, y + r * 0.3);
            helm.lineTo(cx + r * 0.7, y - r * 0.15);
            helm.lineTo(cx - r * 0.7, y - r * 0.15);
            helm.lineTo(cx - r * 0.7, y + r * 0.3);
            helm.closeSubpath();
            pen.body(helm, c);
            break;
        }
        case 5: { // spiky hair
            QPainterPath hair;
            hair.moveTo(cx - r * 1.0, y);
            const int spikes = 6;
            for (int i = 0; i <= spikes; ++i) {
                // The angle runs from pi to two pi, which is left to right over the top because y
                // grows downwards. M_PI * i is computed first, so the division by spikes is not an
                // integer one.
                const qreal a = M_PI + M_PI * i / spikes;
                // Even steps are tips at 1.5r and odd steps are valleys at r, so steps 0 to 6 give
                // four tips. An even spike count is what makes both ends a tip.
                const qreal rr = (i % 2 == 0) ? r * 1.5 : r * 1.0;
                hair.lineTo(cx + rr * qCos(a), y - r * 0.2 + rr * qSin(a));
            }
            hair.lineTo(cx + r * 1.0, y);
            hair.cubicTo(cx + r * 0.6, y - r * 0.6, cx - r * 0.6, y - r * 0.6, cx - r * 1.0, y);
            hair.closeSubpath();
            pen.body(hair, c);
            break;
        }
        default: { // cap with goggles
            QPainterPath cap;
            cap.moveTo(cx - r * 0.98, y - r * 0.2);
            cap.cubicTo(cx - r, y - r * 1.3, cx + r, y - r * 1.3, cx + r * 0.98, y - r * 0.2);
            cap.closeSubpath();
            pen.body(cap, c);
            // The goggles sit on the cap, not over the eyes: they span y - 0.73r to y - 0.17r,
            // around the cap's lower edge at y - 0.2r.
            pen.body(circle(cx - r * 0.38, y - r * 0.45, r * 0.28), pen.accent);
            pen.body(circle(cx + r * 0.38, y - r * 0.45, r * 0.28), pen.accent);
            break;
        }
        }
    }

    // Traits come from words found anywhere in the name, and several can apply at once. Painting
    // goes from back to front: horns and spikes, head, eyes, brow, mouth, teeth, marks. The seed
    // is taken by non-const reference and asked a number of times that depends on the name, so
    // treat the order and number of its calls as part of each creature's look.
    void creature(Pen& pen, Seed& seed, const QString& name)
    {
        const QString n = name.toLower();
        const QColor skin = pen.main;
        const QColor glow = pen.accent;
        // These two flags outlive the choice of head shape. A name holding both "hound" and
        // "brute" gets the hound head, since that test comes first, but still has the smaller eyes
        // and the brow ridge of the big ones.
        const bool wisp = n.contains("wisp") || n.contains("caller");
        const bool big = n.contains("colossus") || n.contains("brute") || n.contains("warden") || n.contains("drudge");
        QPainterPath head;
        if (wisp) {
            // The outline starts at the main tip (50, 6), goes clockwise round the bottom at y 94
            // and comes up to a second, lower tip at (40, 16) before closing, which gives the
            // flame look.
            head.moveTo(50, 6);
            head.cubicTo(62, 24, 84, 34, 82, 62);
            head.cubicTo(80, 84, 62, 94, 50, 94);
            head.cubicTo(38, 94, 20, 84, 18, 62);
            head.cubicTo(16, 40, 34, 34, 40, 16);
            head.cubicTo(44, 24, 46, 14, 50, 6);
            head.closeSubpath();
        } else if (n.contains("hound")) {
            head = ellipse(50, 58, 32, 30);
            // Ears and muzzle are added as separate overlapping subpaths, then merged, so that the
            // head is painted as a single silhouette.
            head.addPath(poly({ { 22, 44 }, { 18, 8 }, { 42, 32 } }));
            head.addPath(poly({ { 78, 44 }, { 82, 8 }, { 58, 32 } }));
            head.addEllipse(QPointF(50, 78), 20, 14);
            head = merged(head);
        } else if (big) {
            head = rrect(12, 20, 76, 72, 22);
        } else {
            // The seed picks the shape only when no word in the name has settled it.
            const int shapeKind = seed.pick(3);
            if (shapeKind == 0)
                head = circle(50, 56, 36);
            else if (shapeKind == 1)
                head = ellipse(50, 56, 38, 32);
            else
                head = rrect(16, 24, 68, 66, 30);
        }
        // Horns and spikes before the head, so the head overlaps their roots.
        if (n.contains("colossus") || n.contains("gnasher") || seed.pick(3) == 0) {
            // The factor s mirrors one horn about x 50. For s = 1 it rises from (72, 30) to its
            // tip at (86, 2) and returns to (62, 22).
            for (int s : { -1, 1 }) {
                QPainterPath horn;
                horn.moveTo(50 + s * 22, 30);
                horn.cubicTo(50 + s * 40, 22, 50 + s * 44, 10, 50 + s * 36, 2);
                horn.cubicTo(50 + s * 34, 14, 50 + s * 24, 16, 50 + s * 12, 22);
                horn.closeSubpath();
                pen.body(horn, QColor(232, 222, 196));
            }
        }
        if (n.contains("thorn") || n.contains("shard")) {
            for (int i = 0; i < 5; ++i) {
                // The spikes stand at x 22, 36, 50, 64 and 78, each 14 wide so their bases touch,
                // with tips alternating between y 4 and y 14.
                const qreal x = 22 + i * 14;
                pen.body(poly({ { x - 7, 32 }, { x, 4.0 + (i % 2) * 10 }, { x + 7, 32 } }),
                    n.contains("shard") ? glow : skin.darker(130));
            }
        }
        pen.body(head, skin);
        // Eyes.
        const int eyes = n.contains("caller") || n.contains("eater") ? 3 : (n.contains("murk") ? 1 : 2);
        const qreal eyeY = wisp ? 56 : 50;
        const qreal eyeR = big ? 6.5 : 8;
        for (int i = 0; i < eyes; ++i) {
            // One eye sits at x 50, two at 36 and 64, three at 30, 50 and 70.
            const qreal x = eyes == 1 ? 50 : (eyes == 2 ? 36 + i * 28 : 30 + i * 20);
            // Sockets are up to 20 wide, the same as the spacing of three eyes, so the middle one
            // is lifted by 8 to keep the row from running together.
            const qreal y = eyes == 3 && i == 1 ? eyeY - 8 : eyeY;
            pen.flat(ellipse(x, y, eyeR + 2, eyeR), pen.dark);
            pen.flat(ellipse(x, y, eyeR * 0.6, eyeR * 0.45), glow);
        }
        // Brow ridge on the big ones.
        if (big)
            pen.flat(
                poly({ { 22, 40 }, { 50, 46 }, { 78, 40 }, { 78, 46 }, { 50, 52 }, { 22, 46 } }), skin.darker(140));
        // Mouth.
        const qreal mouthY = wisp ? 76 : 72;
        const bool wide
            = n.contains("eater") || n.contains("gnasher") || n.contains("colossus") || n.contains("lobber");
        const qreal mw = wide ? 28 : 18;
        QPainterPath mouth;
        mouth.moveTo(50 - mw, mouthY - 4);
        mouth.cubicTo(50 - mw * 0.5, mouthY + 14, 50 + mw * 0.5, mouthY + 14, 50 + mw, mouthY - 4);
        mouth.closeSubpath();
        pen.flat(mouth, pen.dark);
        const int teeth = wide ? 5 : 3;
        for (int i = 0; i < teeth; ++i) {
            // Teeth spread evenly over 70 percent of the mouth on either side of x 50. A wide
            // mouth has them at 30.4 to 69.6 in steps of 9.8, a narrow one at 37.4, 50 and 62.6.
            // Dividing by teeth - 1 requires at least two teeth.
            const qreal x = 50 - mw * 0.7 + i * (mw * 1.4 / (teeth - 1));
            pen.flat(
                poly({ { x - 3.5, mouthY - 3 }, { x, mouthY + 5 }, { x + 3.5, mouthY - 3 } }), QColor(240, 236, 220));
        }
        // Warts or markings, placed by the seed.
        for (int i = 0; i < 3; ++i)
            pen.flat(circle(seed.range(26, 74), seed.range(30, 44), seed.range(2, 4)), skin.lighter(135));
    }

    // Moods are compared exactly, including case, and a string that matches none of the tests gets
    // the last branch, the wry face. The disc goes first, the features of one mood on top, and the
    // highlight last.
    void face(Pen& pen, const QString& mood)
    {
        pen.body(circle(50, 52, 40));
        const QColor ink = pen.dark;
        auto strokeP
            = [&](const QPainterPath& p, qreal w) { pen.p.strokePath(p, QPen(ink, w, Qt::SolidLine, Qt::RoundCap)); };
        auto dotEyes = [&](qreal y) {
            pen.flat(ellipse(36, y, 5, 6.5), ink);
            pen.flat(ellipse(64, y, 5, 6.5), ink);
        };
        // A quadratic curve passes halfway between its control point and the middle of its chord.
        // With y growing downwards, a control point below the ends gives a smile or a lowered lid,
        // and one above gives an arch.
        auto curve = [](qreal x0, qreal y0, qreal cx, qreal cy, qreal x1, qreal y1) {
            QPainterPath p;
            p.moveTo(x0, y0);
            p.quadTo(cx, cy, x1, y1);
            return p;
        };
        if (mood == "bold") {
            dotEyes(46);
            strokeP(curve(26, 36, 36, 30, 44, 34), 4.5);
            strokeP(curve(56, 34, 64, 30, 74, 36), 4.5);
            QPainterPath grin = curve(32, 64, 50, 80, 68, 64);
            // Closing the curve adds a straight upper lip at y 64, which turns the line into a
            // fillable mouth that reaches down to y 72.
            grin.closeSubpath();
            pen.flat(grin, ink);
            // The teeth are clipped to the grin, because the lower corners of the strip at y 69
            // would otherwise stick out where the mouth is only about 3 units deep.
            pen.flat(rrect(36, 64, 28, 5, 2).intersected(grin), QColor(255, 255, 255));
        } else if (mood == "calm") {
            strokeP(curve(28, 48, 36, 54, 44, 48), 4.5);
            strokeP(curve(56, 48, 64, 54, 72, 48), 4.5);
            strokeP(curve(40, 68, 50, 74, 60, 68), 4.5);
        } else if (mood == "cunning") {
            strokeP(curve(28, 48, 36, 44, 44, 48), 5);
            strokeP(curve(56, 48, 64, 44, 72, 48), 5);
            // The brows differ on purpose from the mirrored pairs of the other moods: the left one
            // stays low and the right one arches, matching the mouth that rises to the right.
            strokeP(curve(24, 34, 36, 40, 44, 40), 4);
            strokeP(curve(56, 38, 66, 28, 76, 32), 4);
            strokeP(curve(36, 70, 54, 72, 66, 62), 4.5);
        } else if (mood == "devout") {
            // The halo calls strokePath directly because strokeP is fixed to the ink colour. It
            // spans y 4 to 16, so its lower edge crosses the top of the disc at y 12.
            pen.p.strokePath(ellipse(50, 10, 26, 6), QPen(pen.accent, 5));
            strokeP(curve(28, 50, 36, 56, 44, 50), 4.5);
            strokeP(curve(56, 50, 64, 56, 72, 50), 4.5);
            strokeP(curve(42, 70, 50, 74, 58, 70), 4);
        } else if (mood == "fierce") {
            dotEyes(50);
            // Both brows drop towards the middle, from y 36 to y 46, and are stroked after the
            // eyes so that they cut across their tops.
            strokeP(curve(24, 36, 34, 40, 46, 46), 5.5);
            strokeP(curve(54, 46, 66, 40, 76, 36), 5.5);
            QPainterPath m = rrect(32, 62, 36, 16, 6);
            pen.flat(m, ink);
            for (int i = 0; i < 4; ++i)
                pen.flat(
                    poly({ { 35.0 + i * 9, 62 }, { 39.5 + i * 9, 70 }, { 44.0 + i * 9, 62 } }), QColor(255, 255, 255));
        } else if (mood == "jovial") {
            strokeP(curve(28, 50, 36, 40, 44, 50), 4.5);
            strokeP(curve(56, 50, 64, 40, 72, 50), 4.5);
            QPainterPath m = curve(28, 60, 50, 90, 72, 60);
            m.closeSubpath();
            pen.flat(m, ink);
            pen.flat(ellipse(50, 74, 9, 5), pen.accent);
            // The cheeks are part transparent, so the disc's colour shows through the accent.
            pen.flat(circle(24, 62, 6), withAlpha(pen.accent, 120));
            pen.flat(circle(76, 62, 6), withAlpha(pen.accent, 120));
        } else if (mood == "stoic") {
            pen.flat(rrect(29, 44, 14, 6, 2), ink);
            pen.flat(rrect(57, 44, 14, 6, 2), ink);
            // Ends and control points share one y here, so curve() yields straight lines for the
            // brows and the mouth.
            strokeP(curve(26, 36, 36, 36, 44, 36), 4.5);
            strokeP(curve(56, 36, 64, 36, 74, 36), 4.5);
            strokeP(curve(38, 70, 50, 70, 62, 70), 5);
        } else { // wry
            // Only the left eye is a dot, so dotEyes does not fit; the right one is a lowered lid
            // under a raised brow.
            pen.flat(ellipse(36, 48, 5, 6.5), ink);
            strokeP(curve(56, 48, 64, 52, 72, 48), 4.5);
            strokeP(curve(56, 36, 66, 30, 74, 34), 4);
            strokeP(curve(36, 68, 52, 72, 66, 60), 4.5);
        }
        pen.shine(ellipse(36, 26, 10, 5), 70);
    }

} // namespace figure

// Stores one drawing function per key; nothing is painted until a caller looks the key up and runs
// it. Assigning through operator[] means a repeated key silently replaces the earlier drawing.
// Within a glyph the order of the calls is the stacking order.
void addFigureGlyphs(GlyphTable& t)
{
    using figure::bust;
    t["person"] = [](Pen& pen) {
        pen.body(bust(50, 34, 18));
        pen.shine(ellipse(44, 28, 5, 7), 80);
    };
    t["people"] = [](Pen& pen) {
        // The two outer figures are darker and painted first, so the middle one stands in front
        // where the shoulders overlap.
        pen.body(bust(24, 40, 12), pen.main.darker(115));
        pen.body(bust(76, 40, 12), pen.main.darker(115));
        pen.body(bust(50, 34, 16));
    };
    t["leader"] = [](Pen& pen) {
        pen.body(bust(50, 42, 17));
        // The crown's base at y 26 dips just below the top of the head at y 25, so no gap shows
        // between them.
        pen.body(poly({ { 32, 26 }, { 30, 6 }, { 41, 16 }, { 50, 2 }, { 59, 16 }, { 70, 6 }, { 68, 26 } }), pen.accent);
    };
    t["defender"] = [](Pen& pen) {
        pen.body(bust(42, 34, 17));
        // Centre and radius repeat those of the bust above and have to change together with them.
        figure::headgear(pen, 4, 42, 34, 17, pen.main.darker(120));
        QPainterPath s
            = path("M 72 46 C 80 50 88 50 94 50 C 94 74 86 86 72 94 C 58 86 50 74 50 50 C 56 50 64 50 72 46 Z");
        pen.body(s, pen.accent);
    };
    t["hero"] = [](Pen& pen) {
        // The cape comes first so that it hangs behind the shoulders; the star goes last, as an
        // emblem on the chest.
        QPainterPath cape = poly({ { 20, 96 }, { 30, 54 }, { 70, 54 }, { 80, 96 } });
        pen.body(cape, pen.accent);
        pen.body(bust(50, 36, 17));
        figure::headgear(pen, 1, 50, 36, 17, pen.main.darker(125));
        pen.body(star(50, 76, 10, 4, 5), pen.accent);
    };
    t["llama"] = [](Pen& pen) {
        // Front view of a pinata llama: tall ears, long face, striped neck.
        const QColor body = pen.main;
        // Each ear turns about a point near its root, by opposite angles. Ears and neck are
        // painted before the head, which covers the ear roots and the top of the neck.
        pen.body(rotated(ellipse(34, 20, 7, 18), -14, QPointF(34, 30)), body);
        pen.body(rotated(ellipse(66, 20, 7, 18), 14, QPointF(66, 30)), body);
        QPainterPath neck = rrect(34, 56, 32, 40, 6);
        pen.body(neck, body);
        for (int i = 0; i < 3; ++i)
            pen.flat(rrect(34, 62 + i * 11, 32, 5, 0), i % 2 ? pen.accent : pen.accent.darker(130));
        pen.body(rrect(26, 24, 48, 44, 20), body);
        pen.body(ellipse(50, 58, 17, 12), body.lighter(135));
        pen.flat(ellipse(44, 56, 2.5, 2), pen.dark);
        pen.flat(ellipse(56, 56, 2.5, 2), pen.dark);
        pen.flat(ellipse(39, 42, 4.5, 5.5), pen.dark);
        pen.flat(ellipse(61, 42, 4.5, 5.5), pen.dark);
        // Both glints are shifted 1 to the right and 1.5 up from their eye, so the light seems to
        // come from one side; mirroring them would lose that.
        pen.flat(circle(40, 40.5, 1.8), QColor(255, 255, 255));
        pen.flat(circle(62, 40.5, 1.8), QColor(255, 255, 255));
        pen.body(poly({ { 36, 26 }, { 50, 16 }, { 64, 26 }, { 50, 32 } }), pen.accent);
    };
    t["scarecrow"] = [](Pen& pen) {
        // The two poles form a cross, and the shirt painted next hides where they meet.
        pen.body(rrect(46, 30, 8, 66, 2), QColor(150, 100, 60));
        pen.body(rrect(10, 44, 80, 8, 2), QColor(150, 100, 60));
        pen.body(poly({ { 30, 46 }, { 70, 46 }, { 64, 80 }, { 36, 80 } }), pen.main);
        pen.body(circle(50, 28, 14), QColor(226, 200, 140));
        pen.body(ellipse(50, 16, 22, 5), pen.accent);
        pen.body(rrect(40, 4, 20, 12, 3), pen.accent);
        pen.flat(circle(45, 28, 2.5), pen.dark);
        pen.flat(circle(55, 28, 2.5), pen.dark);
    };
    t["gull"] = [](Pen& pen) {
        QPainterPath wings
            = path("M 4 36 C 20 24 38 30 50 50 C 62 30 80 24 96 36 C 80 36 64 46 54 62 L 46 62 C 36 46 20 36 4 36 Z");
        pen.body(wings, pen.main.darker(108));
        // The dark wing tips are mirror images about x 50, so a change to one needs x replaced by
        // 100 - x in the other.
        pen.flat(poly({ { 4, 36 }, { 14, 32 }, { 16, 38 } }), QColor(60, 64, 76));
        pen.flat(poly({ { 96, 36 }, { 86, 32 }, { 84, 38 } }), QColor(60, 64, 76));
        pen.body(ellipse(50, 62, 12, 18), pen.main);
        pen.body(circle(50, 44, 10), pen.main);
        pen.body(poly({ { 46, 48 }, { 50, 62 }, { 54, 48 } }), pen.accent);
        pen.flat(circle(46, 42, 2), pen.dark);
        pen.flat(circle(54, 42, 2), pen.dark);
    };
    t["paw"] = [](Pen& pen) {
        pen.body(ellipse(50, 66, 24, 20));
        // The toes stand at x 22, 40.7, 59.4 and 78.1, and the middle two are 14 higher, which
        // forms the arc above the pad.
        for (int i = 0; i < 4; ++i)
            pen.body(ellipse(22 + i * 18.7, i == 1 || i == 2 ? 26 : 40, 9, 11));
    };
    t["skull"] = [](Pen& pen) {
        QPainterPath s = circle(50, 42, 34);
        // The jaw starts at y 60, inside the cranium that ends at y 76, so merging gives one bone
        // outline. The bone colour is fixed, so pen.main and pen.accent have no effect on this
        // glyph.
        s.addRoundedRect(QRectF(32, 60, 36, 26), 6, 6);
        pen.body(merged(s), QColor(236, 232, 220));
        pen.flat(ellipse(36, 44, 9, 10), pen.dark);
        pen.flat(ellipse(64, 44, 9, 10), pen.dark);
        pen.flat(poly({ { 50, 54 }, { 45, 64 }, { 55, 64 } }), pen.dark);
        for (int i = 0; i < 3; ++i)
            pen.flat(rrect(38 + i * 9, 74, 5, 10, 1), pen.dark);
    };
}

} // namespace artgen
