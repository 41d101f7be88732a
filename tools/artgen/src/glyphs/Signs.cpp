// Interface signs: menu tiles, contact buttons and the placeholders' marks.
#include "glyphs/Glyphs.h"

#include <QtMath>

namespace artgen {

using namespace shape;

// Registers the drawing functions for interface signs; each runs only when it is later called with
// a Pen, and paints its layers from back to front. Repeated elements such as rows, bars, dots and
// knobs come from short loops that compute positions from the index, often singling out one index
// for another colour or length. Paper, text lines and metal use fixed neutral colours, while the
// Pen's main and accent colours carry the rest. Shapes made of overlapping pieces are united
// before filling where an inner edge would spoil the outline.
void addSignGlyphs(GlyphTable& t)
{
    t["info"] = [](Pen& pen) {
        pen.body(circle(50, 50, 42));
        pen.body(circle(50, 28, 7), pen.accent);
        pen.body(rrect(43, 42, 14, 36, 4), pen.accent);
    };
    t["question"] = [](Pen& pen) { pen.body(textPath("?", 88, QPointF(50, 50), 80)); };
    t["bulb"] = [](Pen& pen) {
        QPainterPath b = path("M 36 66 C 36 56 18 48 18 34 C 18 16 32 6 50 6 C 68 6 82 16 82 34 C 82 48 64 56 64 66 Z");
        pen.body(b);
        // The base is stacked from y 66 without overlaps, each section narrower and darker than
        // the last (28, 24, then 12 wide). The first matches the glass opening, x 36 to 64.
        pen.body(rrect(36, 66, 28, 10, 3), QColor(200, 205, 214));
        pen.body(rrect(38, 76, 24, 10, 3), QColor(170, 176, 188));
        pen.body(rrect(44, 86, 12, 6, 3), QColor(140, 146, 160));
        pen.shine(ellipse(38, 28, 7, 11), 130);
        QPainterPath filament = path("M 42 62 L 42 44 L 50 36 L 58 44 L 58 62");
        pen.p.strokePath(filament, QPen(pen.accent, 3));
    };
    t["checklist"] = [](Pen& pen) {
        pen.body(rrect(14, 8, 72, 86, 6), QColor(236, 240, 250));
        pen.body(rrect(34, 2, 32, 12, 4), pen.main);
        // Rows start at y 30, 50 and 70. The last one gets a grey tick and a shorter bar, so it
        // reads as an item still open.
        for (int i = 0; i < 3; ++i) {
            const qreal y = 30 + i * 20;
            QPainterPath tick;
            tick.moveTo(22, y + 2);
            tick.lineTo(28, y + 8);
            tick.lineTo(38, y - 4);
            pen.p.strokePath(tick, QPen(i < 2 ? pen.main : QColor(180, 186, 200), 5, Qt::SolidLine, Qt::RoundCap));
            pen.flat(rrect(44, y, i == 2 ? 24 : 34, 6, 3), QColor(150, 160, 180));
        }
    };
    t["chart"] = [](Pen& pen) {
        // The loop below reads exactly four heights. As y grows downwards, each bar starts at 90
        // minus its height, so the tallest starts at 14 and they share the base line at 90.
        const qreal hs[] = { 30, 54, 42, 76 };
        for (int i = 0; i < 4; ++i)
            pen.body(rrect(12 + i * 20, 90 - hs[i], 16, hs[i], 3), i == 3 ? pen.accent : pen.main);
        QPainterPath trend = path("M 16 50 L 38 30 L 58 40 L 86 8");
        pen.line(trend, QColor(240, 244, 250), 4);
    };
    t["database"] = [](Pen& pen) {
        // Drums are drawn from the bottom up, at y 72, 48 and 24. Each one's rounded underside
        // reaches y + 31 and overlaps the drum below, so counting upwards instead would put the
        // lower lids on top.
        for (int i = 2; i >= 0; --i) {
            const qreal y = 24 + i * 24;
            pen.body(
                rrect(18, y, 64, 22, 4).united(ellipse(50, y + 22, 32, 9)), i == 0 ? pen.main : pen.main.darker(112));
            pen.body(ellipse(50, y, 32, 9), pen.main.lighter(125));
        }
        // The lights belong to the lower two drums, 8 units below their y of 48 and 72.
        pen.flat(circle(70, 56, 3), pen.accent);
        pen.flat(circle(70, 80, 3), pen.accent);
    };
    t["shirt"] = [](Pen& pen) {
        // Points on the left and right add up to 100 in x (34 and 66, 8 and 92), so edit them in
        // pairs to keep the shirt symmetric.
        pen.body(poly({ { 34, 10 }, { 8, 26 }, { 18, 48 }, { 28, 42 }, { 28, 92 }, { 72, 92 }, { 72, 42 }, { 82, 48 },
            { 92, 26 }, { 66, 10 }, { 60, 18 }, { 40, 18 } }));
        pen.body(star(50, 52, 14, 6, 5), pen.accent);
    };
    t["bag"] = [](Pen& pen) {
        pen.line(arc(50, 34, 16, 1, 0, 180), pen.main.darker(120), 7);
        // The bag's top edge is at y 34, the centre of the handle's arc, and hides the handle's
        // ends because it is drawn later.
        pen.body(poly({ { 18, 34 }, { 82, 34 }, { 88, 92 }, { 12, 92 } }));
        pen.body(circle(50, 64, 15), pen.accent);
        pen.flat(star(50, 65, 9, 4, 5), pen.main.darker(130));
    };
    t["news"] = [](Pen& pen) {
        pen.body(rrect(10, 14, 80, 74, 5), QColor(236, 240, 250));
        pen.flat(rrect(18, 22, 64, 12, 2), pen.main);
        pen.flat(rrect(18, 40, 28, 24, 2), pen.accent);
        // Four short lines from y 40 to 64.5 run beside the picture; the next loop adds two lines
        // of full width beneath it.
        for (int i = 0; i < 4; ++i)
            pen.flat(rrect(52, 40 + i * 7, 30, 3.5, 1.5), QColor(150, 160, 180));
        for (int i = 0; i < 2; ++i)
            pen.flat(rrect(18, 70 + i * 7, 64, 3.5, 1.5), QColor(150, 160, 180));
    };
    t["envelope"] = [](Pen& pen) {
        pen.body(rrect(8, 22, 84, 58, 6), QColor(236, 240, 250));
        QPainterPath flap = path("M 10 26 L 50 56 L 90 26");
        // The round join is explicit because QPen defaults to a bevel, which would cut off the
        // fold's point at (50, 56).
        pen.p.strokePath(flap, QPen(pen.main, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    };
    t["bubble"] = [](Pen& pen) {
        QPainterPath b = rrect(8, 12, 84, 60, 22);
        b.addPath(poly({ { 24, 64 }, { 20, 92 }, { 48, 68 } }));
        // The tail starts inside the bubble, whose lower edge is at y 72, and merging removes the
        // line between them.
        pen.body(merged(b));
        for (int i = 0; i < 3; ++i)
            pen.flat(circle(32 + i * 18, 42, 6), pen.accent);
    };
    t["globe"] = [](Pen& pen) {
        pen.body(circle(50, 50, 42));
        QPainterPath grid;
        // The meridian touches the globe's top and bottom. The parallels at y 30 and 70 run from x
        // 14 to 86, about 1 unit inside the circle, which is some 37 units wide to each side
        // there.
        grid.addEllipse(QPointF(50, 50), 18, 42);
        grid.moveTo(8, 50);
        grid.lineTo(92, 50);
        grid.moveTo(14, 30);
        grid.lineTo(86, 30);
        grid.moveTo(14, 70);
        grid.lineTo(86, 70);
        grid.moveTo(50, 8);
        grid.lineTo(50, 92);
        pen.p.strokePath(grid.intersected(circle(50, 50, 42)), QPen(pen.accent, 4));
        pen.p.strokePath(grid, QPen(pen.accent, 4));
    };
    t["play"] = [](Pen& pen) {
        pen.body(rrect(6, 18, 88, 64, 18));
        pen.body(poly({ { 40, 34 }, { 66, 50 }, { 40, 66 } }), QColor(240, 244, 250));
    };
    t["network"] = [](Pen& pen) {
        QPainterPath links;
        const QPointF hub(50, 54);
        const QPointF ends[] = { { 20, 22 }, { 82, 26 }, { 20, 82 }, { 82, 80 } };
        for (const QPointF& e : ends) {
            // Returning to the hub for each end makes four separate spokes; lineTo alone would
            // chain the ends together. The discs are drawn afterwards to cover the spokes' ends.
            links.moveTo(hub);
            links.lineTo(e);
        }
        pen.line(links, pen.main.darker(110), 6);
        for (const QPointF& e : ends)
            pen.body(circle(e.x(), e.y(), 12), pen.accent);
        pen.body(circle(hub.x(), hub.y(), 18));
    };
    t["sliders"] = [](Pen& pen) {
        for (int i = 0; i < 3; ++i) {
            const qreal y = 22 + i * 28;
            pen.body(rrect(10, y - 4, 80, 8, 4), pen.main.darker(120));
            // The modulo scatters the knobs in a repeatable way: x is 26, 63 and 50 for i = 0, 1,
            // 2. It cannot exceed 75, so a knob of radius 11 stays within the track's end at 90.
            pen.body(circle(26 + ((i * 37) % 50), y, 11), pen.accent);
        }
    };
    t["loading-ring"] = [](Pen& pen) {
        pen.flat(ring(50, 50, 40, 28), withAlpha(pen.main, 90));
        // The arc's middle radius of 34 and width of 12 span radii 28 to 40, matching the faint
        // track beneath. Change the two together.
        pen.body(arc(50, 50, 34, 12, 90, -110), pen.accent);
    };
}

} // namespace artgen
