// Emblems, containers and small items: shields, gears, coins, bottles, chests, scrolls, keys.
#include "glyphs/Glyphs.h"

#include <QtMath>

namespace artgen {

using namespace shape;

namespace {

    // Builds small pictures from filled and stroked paths and stores them in a table as functions
    // keyed by name. Nothing is painted while the table is filled; a picture appears when its
    // function is called with a Pen, which supplies the main, accent and dark colours and the
    // painter. Coordinates are plain numbers on a square of about 100 units with y growing
    // downwards. Statement order inside a function is the layer order, so moving a line changes
    // what covers what. The path builders at the top only return geometry and leave colour to
    // their callers.
    QPainterPath shieldPath(qreal x, qreal y, qreal w, qreal h)
    {
        QPainterPath p;
        p.moveTo(x + w / 2, y);
        // The four curves run clockwise from the top centre, each starting where the last one
        // ended. Control points on the left mirror those on the right (0.7 with 0.3, 0.9 with 0.1,
        // 0.85 with 0.15), so change them in pairs or the shield turns lopsided.
        p.cubicTo(x + w * 0.7, y + h * 0.08, x + w * 0.9, y + h * 0.1, x + w, y + h * 0.1);
        p.cubicTo(x + w, y + h * 0.55, x + w * 0.85, y + h * 0.82, x + w / 2, y + h);
        p.cubicTo(x + w * 0.15, y + h * 0.82, x, y + h * 0.55, x, y + h * 0.1);
        p.cubicTo(x + w * 0.1, y + h * 0.1, x + w * 0.3, y + h * 0.08, x + w / 2, y);
        p.closeSubpath();
        return p;
    }

    // Scales a seven-point outline around its centre, with s as both full width and full height.
    // For (50, 52, 40) the letter spans x 30 to 70 and y 32 to 72, and its inner notch ends at 52
    // + 0.18 * 40 = 59.2.
    QPainterPath vLetter(qreal cx, qreal cy, qreal s)
    {
        return poly({ { cx - 0.5 * s, cy - 0.5 * s }, { cx - 0.24 * s, cy - 0.5 * s }, { cx, cy + 0.18 * s },
            { cx + 0.24 * s, cy - 0.5 * s }, { cx + 0.5 * s, cy - 0.5 * s }, { cx + 0.14 * s, cy + 0.5 * s },
            { cx - 0.14 * s, cy + 0.5 * s } });
    }

    // Here cx is the middle, top is the tip's y, and w and h are the full size. The head takes the
    // upper 48% of the height and the shaft is 40% of the width: for (50, 6, 76, 88) the head ends
    // at y 48.24 and the shaft runs from x 34.8 to 65.2.
    QPainterPath arrowUp(qreal cx, qreal top, qreal w, qreal h)
    {
        return poly(
            { { cx, top }, { cx + w / 2, top + h * 0.48 }, { cx + w * 0.2, top + h * 0.48 }, { cx + w * 0.2, top + h },
                { cx - w * 0.2, top + h }, { cx - w * 0.2, top + h * 0.48 }, { cx - w / 2, top + h * 0.48 } });
    }

} // namespace

// The stored lambdas capture nothing, so they hold no reference to this function's locals and stay
// valid after it returns.
void addObjectGlyphs(GlyphTable& t)
{
    t["shield"] = [](Pen& pen) {
        pen.body(shieldPath(16, 8, 68, 86));
        // Both shields are centred on x 50 (16 + 34 and 30 + 20), which keeps the border even on
        // the left and right.
        pen.body(shieldPath(30, 22, 40, 54), pen.accent);
        pen.shine(poly({ { 50, 12 }, { 50, 88 }, { 22, 66 }, { 20, 18 } }), 35);
    };
    t["gear"] = [](Pen& pen) {
        pen.body(gear(50, 50, 44, 34, 9, 13));
        // A stroke straddles its path, so this 5-wide ring covers radii 21.5 to 26.5.
        pen.p.strokePath(circle(50, 50, 24), QPen(pen.accent, 5));
    };
    t["compass"] = [](Pen& pen) {
        pen.body(circle(50, 50, 42), pen.main);
        // lighter(200) doubles the HSV value, which turns a dark colour into a visible dial. Pure
        // black has value 0 and would stay black.
        pen.body(circle(50, 50, 32), pen.dark.lighter(200));
        // The two needle halves share the base from (40, 50) to (60, 50), and their tips lie 32
        // from the centre, exactly the dial's radius. The pivot is drawn last to cover the joint.
        pen.body(poly({ { 50, 18 }, { 60, 50 }, { 40, 50 } }), pen.accent);
        pen.body(poly({ { 50, 82 }, { 60, 50 }, { 40, 50 } }), QColor(236, 240, 250));
        pen.flat(circle(50, 50, 4), pen.dark);
    };
    t["shuriken"] = [](Pen& pen) {
        QPainterPath s = star(50, 50, 46, 13, 4, -90);
        s.addEllipse(QPointF(50, 50), 7, 7);
        // With the odd-even rule the circle, which lies inside the star, is covered twice and
        // becomes a hole. Setting the rule here keeps the hole independent of the one star()
        // leaves on its path.
        s.setFillRule(Qt::OddEvenFill);
        pen.body(s);
        pen.shine(poly({ { 50, 4 }, { 58, 42 }, { 50, 44 } }), 90);
    };
    t["scroll"] = [](Pen& pen) {
        pen.body(rrect(20, 16, 60, 68, 4), QColor(236, 226, 196));
        // Text lines sit at y 30, 42, 54 and 66, and the last is cut to 26 wide like the end of a
        // paragraph.
        for (int i = 0; i < 4; ++i)
            pen.flat(rrect(28, 30 + i * 12, i == 3 ? 26 : 44, 5, 2), pen.main);
        // Each roller overlaps the sheet by 6 units (16 to 22 and 78 to 84), so both must follow
        // the sheet to hide its ends.
        pen.body(rrect(12, 8, 76, 14, 7), pen.accent);
        pen.body(rrect(12, 78, 76, 14, 7), pen.accent);
    };
    t["blueprint"] = [](Pen& pen) {
        pen.body(rrect(18, 14, 64, 72, 4), pen.main);
        QPainterPath grid;
        // Steps of 16 and 18 are a quarter of the 64 by 72 sheet, giving lines at x 34, 50, 66 and
        // y 32, 50, 68. Their ends stop 2 units inside the sheet's edge.
        for (int i = 1; i < 4; ++i) {
            grid.moveTo(18 + i * 16, 16);
            grid.lineTo(18 + i * 16, 84);
            grid.moveTo(20, 14 + i * 18);
            grid.lineTo(80, 14 + i * 18);
        }
        // Stroking the grid as one path blends the translucent white once; separate strokes would
        // be brighter where they cross.
        pen.p.strokePath(grid, QPen(QColor(255, 255, 255, 70), 1.5));
        pen.p.strokePath(gear(50, 50, 20, 14, 7, 6), QPen(QColor(240, 246, 255), 3.5));
        pen.body(rrect(10, 8, 80, 12, 6), pen.accent);
        pen.body(rrect(10, 80, 80, 12, 6), pen.accent);
    };
    t["vcoin"] = [](Pen& pen) {
        pen.body(circle(50, 50, 43));
        pen.body(circle(50, 50, 33), pen.main.darker(112));
        // The letter's farthest corner is about 27 from the coin's centre, so it fits within the
        // inner disc of radius 33. A larger s has to respect that limit.
        pen.body(vLetter(50, 52, 40), pen.accent);
        pen.shine(arc(50, 50, 38, 5, 110, 70), 120);
    };
    t["coin"] = [](Pen& pen) {
        pen.body(ellipse(50, 62, 36, 14), pen.main.darker(120));
        // The rectangle forms the coin's edge: it spans x 14 to 86, the full width of both
        // ellipses, and ends at y 62, where the lower one is widest. The top face comes afterwards
        // and hides the rectangle's upper edge.
        pen.body(rrect(14, 46, 72, 16, 0), pen.main.darker(110));
        pen.body(ellipse(50, 44, 36, 14));
        pen.body(ellipse(50, 44, 24, 8), pen.accent);
    };
    t["coins"] = [](Pen& pen) {
        for (int i = 3; i >= 0; --i)
            pen.body(ellipse(36, 78 - i * 11, 24, 9), i == 3 ? pen.main : pen.main.darker(112));
        // This coin spans x 44 to 92 and the stack 12 to 60, so drawing it after the stack puts it
        // in front.
        pen.body(circle(68, 52, 24));
        pen.body(circle(68, 52, 15), pen.accent);
    };
    t["bars"] = [](Pen& pen) {
        // x and y are the top left of the bar's bounding box, which is 40 by 16. The reference
        // capture is fine because the helper is called only within this drawing.
        auto bar = [&](qreal x, qreal y) {
            pen.body(poly({ { x + 6, y }, { x + 34, y }, { x + 40, y + 16 }, { x, y + 16 } }));
            pen.shine(poly({ { x + 8, y + 3 }, { x + 32, y + 3 }, { x + 33, y + 7 }, { x + 7, y + 7 } }), 110);
        };
        bar(10, 70);
        bar(50, 70);
        // The upper bar covers x 30 to 70 and so straddles the gap between the lower two, whose
        // top faces span 16 to 44 and 56 to 84. Its base is at 68, just above their tops at 70.
        bar(30, 52);
        pen.body(star(74, 34, 12, 4, 4, 0), pen.accent);
    };
    t["bottle-bolt"] = [](Pen& pen) {
        // The two literals join into one path string. The space after the closing L of the first
        // keeps the command and the number 34 apart.
        QPainterPath glass = path("M 40 30 L 40 20 L 60 20 L 60 30 C 80 38 82 50 82 60 L 82 80 C 82 90 76 94 66 94 L "
                                  "34 94 C 24 94 18 90 18 80 L 18 60 C 18 50 20 38 40 30 Z");
        // The glass is translucent and goes first, so the bolt painted after it keeps its full
        // colour.
        pen.body(glass, withAlpha(pen.main, 150));
        pen.body(bolt(32, 40, 36, 48), pen.accent);
        pen.shine(rrect(24, 52, 7, 30, 3), 110);
        pen.body(rrect(36, 8, 28, 14, 3), QColor(150, 104, 66));
    };
    t["flask"] = [](Pen& pen) {
        pen.body(circle(50, 62, 32), QColor(220, 232, 246, 170));
        pen.body(rrect(40, 14, 20, 24, 2), QColor(220, 232, 246, 170));
        // Cutting the circle with a rectangle that starts at y 56 gives the liquid a level surface
        // and a round bottom. Radius 26 inside the 32 bulb leaves a 6-unit wall of glass.
        pen.flat(circle(50, 62, 26).intersected(rrect(10, 56, 80, 40, 0)), pen.main);
        pen.body(rrect(36, 8, 28, 10, 3), pen.accent);
        pen.shine(ellipse(38, 52, 6, 10), 120);
    };
    t["potion"] = [](Pen& pen) {
        pen.body(rrect(24, 30, 52, 62, 12), QColor(220, 232, 246, 170));
        // The liquid is inset 4 units from the sides and bottom of the bottle, with a radius of 9
        // against 12 so that the corners run roughly parallel.
        pen.flat(rrect(28, 50, 44, 38, 9), pen.main);
        pen.body(rrect(38, 12, 24, 20, 3), QColor(220, 232, 246, 170));
        pen.body(rrect(34, 6, 32, 10, 3), pen.accent);
        pen.shine(rrect(32, 36, 6, 40, 3), 120);
    };
    t["key"] = [](Pen& pen) {
        QPainterPath k = rod(QPointF(44, 50), QPointF(84, 86), 11);
        k.addPath(rod(QPointF(68, 72), QPointF(76, 64), 10));
        k.addPath(rod(QPointF(78, 82), QPointF(86, 74), 10));
        // The shaft and teeth overlap, and merging them before the union yields one silhouette
        // without inner edges. The shaft starts about 20 from the ring's centre, between its radii
        // of 10 and 22, so the hole stays open.
        pen.body(ring(30, 36, 22, 10).united(merged(k)));
        pen.flat(circle(30, 36, 4), pen.accent);
    };
    t["lantern"] = [](Pen& pen) {
        pen.line(arc(50, 20, 13, 1, 0, 180), pen.main, 5);
        pen.body(rrect(30, 20, 40, 10, 3), pen.main);
        pen.body(rrect(28, 30, 44, 48, 8), withAlpha(pen.accent, 230));
        QPainterPath glow;
        glow.addEllipse(QPointF(50, 54), 12, 16);
        pen.flat(glow, QColor(255, 250, 220));
        // These posts lie on the edges of the glass, x 28 to 33 and 67 to 72, and must follow it
        // or the nearly opaque glass would cover them.
        pen.flat(rrect(28, 30, 5, 48, 2), pen.main);
        pen.flat(rrect(67, 30, 5, 48, 2), pen.main);
        pen.body(rrect(26, 78, 48, 12, 4), pen.main);
    };
    t["book"] = [](Pen& pen) {
        pen.body(rrect(20, 12, 62, 78, 5));
        pen.body(rrect(26, 78, 56, 10, 3), QColor(236, 226, 196));
        // The spine spans x 20 to 30 and the page edge begins at 26, so drawing the spine later
        // hides the left end of the pages.
        pen.flat(rrect(20, 12, 10, 78, 4), pen.main.darker(130));
        pen.body(poly({ { 62, 12 }, { 74, 12 }, { 74, 42 }, { 68, 36 }, { 62, 42 } }), pen.accent);
    };
    t["chest"] = [](Pen& pen) {
        // The lid closes at y 46, where the box begins. Its curve peaks at (34 + 3 * 16 + 3 * 16 +
        // 34) / 8 = 20.5, not at the control points' 16.
        QPainterPath lid = path("M 12 46 L 12 34 C 12 16 88 16 88 34 L 88 46 Z");
        pen.body(rrect(12, 46, 76, 40, 4));
        pen.body(lid, pen.main.lighter(110));
        pen.flat(rrect(12, 44, 76, 6, 0), pen.accent.darker(120));
        pen.flat(rrect(24, 22, 8, 64, 0), pen.accent);
        pen.flat(rrect(68, 22, 8, 64, 0), pen.accent);
        pen.body(rrect(42, 40, 16, 20, 3), pen.accent);
        pen.flat(circle(50, 48, 3), pen.dark);
    };
    t["crate"] = [](Pen& pen) {
        pen.body(rrect(14, 18, 72, 68, 4));
        QPainterPath planks = path("M 20 24 L 80 80 M 80 24 L 20 80");
        // The braces end on the corners of the frame. Flat caps stop them there, where Qt's
        // default square cap would run on, and the frame drawn next covers the ends.
        pen.p.strokePath(planks, QPen(pen.main.darker(140), 7, Qt::SolidLine, Qt::FlatCap));
        pen.p.strokePath(rrect(20, 24, 60, 56, 2), QPen(pen.accent, 5));
    };
    t["arrow-up"] = [](Pen& pen) {
        pen.body(arrowUp(50, 6, 76, 88));
        pen.shine(poly({ { 50, 12 }, { 50, 90 }, { 42, 90 }, { 42, 50 }, { 20, 50 } }), 60);
    };
    t["arrows-up"] = [](Pen& pen) {
        QPainterPath c = path("M 16 52 L 50 20 L 84 52");
        // The second chevron is the first moved down 30 units, so editing one path changes both.
        // The main-coloured one is drawn last and lies on top.
        QPainterPath c2 = c.translated(0, 30);
        pen.line(c2, pen.accent, 14);
        pen.line(c, pen.main, 14);
    };
    t["cycle"] = [](Pen& pen) {
        // The arcs cover 140 degrees each and start 180 degrees apart, which leaves two gaps of 40
        // degrees for the arrowheads.
        pen.line(arc(50, 50, 32, 1, 30, 140), pen.main, 12);
        pen.line(arc(50, 50, 32, 1, 210, 140), pen.accent, 12);
        pen.body(poly({ { 14, 34 }, { 34, 44 }, { 14, 58 } }).translated(-2, -6), pen.main);
        // This head is the other one turned half a circle about (50, 50): (14, 34) becomes (86,
        // 66), and the shift (-2, -6) becomes (2, 6). Change both together.
        pen.body(poly({ { 86, 66 }, { 66, 56 }, { 86, 42 } }).translated(2, 6), pen.accent);
    };
    t["gift"] = [](Pen& pen) {
        pen.body(rrect(16, 44, 68, 46, 4));
        pen.body(rrect(10, 30, 80, 16, 4), pen.main.lighter(110));
        // One ribbon strip crosses lid and box, so it follows both. The bow's loops then meet at x
        // 50 (38 + 12 and 62 - 12), on the strip's centre line.
        pen.flat(rrect(44, 30, 12, 60, 0), pen.accent);
        pen.body(ellipse(38, 22, 12, 8), pen.accent);
        pen.body(ellipse(62, 22, 12, 8), pen.accent);
    };
    t["crown"] = [](Pen& pen) {
        pen.body(poly({ { 12, 78 }, { 8, 28 }, { 32, 50 }, { 50, 18 }, { 68, 50 }, { 92, 28 }, { 88, 78 } }));
        // The band reaches from y 72 to 86 and hides the lower edge of the points at 78.
        pen.body(rrect(12, 72, 76, 14, 4), pen.main.darker(115));
        pen.body(circle(50, 58, 7), pen.accent);
    };
    t["medal"] = [](Pen& pen) {
        pen.body(poly({ { 30, 6 }, { 46, 6 }, { 56, 44 }, { 40, 44 } }), pen.accent);
        pen.body(poly({ { 70, 6 }, { 54, 6 }, { 44, 44 }, { 60, 44 } }), pen.accent.darker(120));
        // The disc covers the crossed ribbon ends: at y 44 it spans about x 30 to 70, while the
        // ends span 40 to 60.
        pen.body(circle(50, 64, 28));
        pen.body(star(50, 65, 17, 7, 5), pen.main.lighter(130));
    };
    t["trophy"] = [](Pen& pen) {
        // The handles go first so that the cup covers their inner ends.
        pen.line(arc(26, 36, 14, 1, 90, 180), pen.main, 7);
        pen.line(arc(74, 36, 14, 1, -90, 180), pen.main, 7);
        QPainterPath cup = path("M 24 16 L 76 16 C 76 52 62 62 50 62 C 38 62 24 52 24 16 Z");
        pen.body(cup);
        pen.body(rrect(44, 60, 12, 16, 0), pen.main.darker(120));
        pen.body(rrect(30, 76, 40, 12, 3), pen.accent);
        pen.shine(rrect(34, 20, 7, 28, 3), 90);
    };
    t["horn"] = [](Pen& pen) {
        QPainterPath h = path("M 10 30 C 30 60 56 70 82 56 L 90 80 C 60 92 24 74 10 30 Z");
        pen.body(h);
        pen.body(ellipse(86, 68, 8, 13), pen.accent);
        // Clipping the band to the horn's own outline makes its ends follow the curve.
        pen.flat(rrect(40, 62, 6, 16, 2).intersected(h), pen.accent);
    };
    t["chain"] = [](Pen& pen) {
        for (int i = 0; i < 3; ++i) {
            // Centres step 26 right and 26 up, a 45-degree line that the links' -45 rotation
            // follows. The slot is cut before turning, so it rotates with its link.
            const QPointF c(24 + i * 26, 76 - i * 26);
            QPainterPath link
                = rrect(c.x() - 17, c.y() - 10, 34, 20, 10).subtracted(rrect(c.x() - 9, c.y() - 3, 18, 6, 3));
            pen.body(rotated(link, -45, c), i % 2 ? pen.accent : pen.main);
        }
    };
    t["anchor"] = [](Pen& pen) {
        QPainterPath a = rod(QPointF(50, 28), QPointF(50, 86), 10);
        a.addPath(rod(QPointF(32, 40), QPointF(68, 40), 9));
        QPainterPath curve = path("M 16 58 C 18 84 40 90 50 88 C 60 90 82 84 84 58");
        // A bare curve would be filled as an area, so it is first converted to a 9-wide outline
        // that can merge with the other parts.
        a.addPath(stroked(curve, 9));
        a.addPath(poly({ { 8, 62 }, { 16, 48 }, { 24, 62 } }));
        a.addPath(poly({ { 76, 62 }, { 84, 48 }, { 92, 62 } }));
        pen.body(ring(50, 18, 10, 4).united(merged(a)));
    };
    t["hook"] = [](Pen& pen) {
        QPainterPath h = path("M 60 8 L 60 60 C 60 86 24 88 24 62");
        pen.line(h, pen.main, 10);
        pen.body(poly({ { 16, 64 }, { 24, 46 }, { 32, 64 } }), pen.main);
        pen.body(ring(60, 12, 9, 4), pen.accent);
    };
    t["bomb"] = [](Pen& pen) {
        pen.body(circle(44, 60, 32));
        pen.body(rrect(52, 22, 18, 14, 3), pen.main.lighter(130));
        QPainterPath fuse;
        fuse.moveTo(62, 24);
        fuse.cubicTo(66, 10, 76, 12, 80, 16);
        pen.line(fuse, QColor(196, 170, 120), 4);
        // The spark sits over the fuse's end at (80, 16) and must be drawn after it.
        pen.body(star(82, 14, 11, 4, 8), pen.accent);
        pen.shine(ellipse(32, 48, 8, 11), 80);
    };
    t["grenade"] = [](Pen& pen) {
        pen.body(ellipse(46, 60, 28, 32));
        QPainterPath grid = path("M 20 60 L 72 60 M 46 30 L 46 92");
        pen.p.strokePath(grid, QPen(pen.main.darker(150), 3));
        pen.body(rrect(36, 18, 22, 14, 3), pen.accent);
        pen.line(arc(68, 30, 10, 1, -60, 200), pen.accent, 4);
    };
    t["lifebuoy"] = [](Pen& pen) {
        pen.body(ring(50, 50, 42, 22), QColor(240, 244, 250));
        // Strips turned to 45, 135, 225 and 315 degrees are intersected with the ring, which gives
        // the coloured segments the ring's curved edges.
        for (int i = 0; i < 4; ++i) {
            const QPainterPath seg
                = ring(50, 50, 42, 22).intersected(rotated(rrect(38, 0, 24, 50, 0), 45 + i * 90, QPointF(50, 50)));
            pen.flat(seg, pen.main);
        }
        // The segments reach both edges of the ring and cover what was drawn there, so the rim is
        // stroked again.
        pen.p.strokePath(ring(50, 50, 42, 22), QPen(pen.dark, pen.outline * 0.7));
    };
    t["bandage"] = [](Pen& pen) {
        pen.body(ellipse(40, 56, 30, 32), QColor(238, 232, 220));
        pen.body(ellipse(40, 56, 12, 14), QColor(200, 190, 170));
        pen.body(poly({ { 56, 30 }, { 90, 42 }, { 84, 62 }, { 60, 54 } }), QColor(238, 232, 220));
        pen.body(rrect(28, 50, 24, 10, 2), pen.main);
        // Both bars are centred on (40, 55), which makes an even cross.
        pen.body(rrect(35, 43, 10, 24, 2), pen.main);
    };
    t["heart"] = [](Pen& pen) {
        pen.body(heart(50, 50, 40));
        pen.shine(ellipse(34, 38, 8, 10), 90);
    };
    t["jar"] = [](Pen& pen) {
        pen.body(rrect(22, 30, 56, 60, 12), QColor(220, 232, 246, 170));
        pen.flat(rrect(26, 48, 48, 38, 9), pen.main);
        pen.body(rrect(18, 16, 64, 16, 4), pen.accent);
        pen.body(rrect(34, 56, 32, 20, 3), QColor(236, 226, 196));
        // Uniting the two bars gives the mark one silhouette with no edge where they cross.
        pen.body(rrect(44, 60, 12, 12, 2).united(rrect(40, 64, 20, 4, 1)), pen.main.darker(130));
    };
    t["ball"] = [](Pen& pen) {
        pen.body(circle(50, 52, 40));
        // The band is centred on the ball's y of 52 and wider than the ball, so the intersection
        // alone shapes its ends.
        pen.flat(circle(50, 52, 40).intersected(rrect(0, 44, 100, 16, 0)), pen.accent);
        pen.body(circle(50, 52, 10), QColor(240, 244, 250));
        pen.shine(ellipse(36, 36, 10, 7), 110);
    };
}

} // namespace artgen
