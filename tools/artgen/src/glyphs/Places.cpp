// Places and landmarks: lighthouses, beacons, wagons, caves, portals, map markers.
#include "glyphs/Glyphs.h"

#include <QtMath>

namespace artgen {

using namespace shape;

// Stores one drawing function per place name in the given table, to be run later with a Pen that
// supplies colours and painter. The pictures are built back to front: large silhouettes first,
// then details laid over them, with hidden joints wherever two parts overlap. Fixed creams, greys
// and whites stand beside the Pen's colours, so those parts look the same whatever colours are
// chosen. Several details repeat corner coordinates of the shape beneath them and have to move
// with it.
void addPlaceGlyphs(GlyphTable& t)
{
    t["lighthouse"] = [](Pen& pen) {
        // Both beams meet at (50, 22), inside the lamp room at y 14 to 34. Drawing them first lets
        // the lamp cover that meeting point.
        QPainterPath rays = path("M 50 22 L 6 10 L 6 34 Z M 50 22 L 94 10 L 94 34 Z");
        pen.flat(rays, withAlpha(pen.accent, 120));
        pen.body(poly({ { 34, 92 }, { 40, 34 }, { 60, 34 }, { 66, 92 } }), QColor(236, 240, 250));
        // The stripe corners follow the tower's taper and stay just inside it: at y 52 the left
        // wall is at about x 38.1 and the stripe starts at 38.6. Moving a stripe up or down means
        // recomputing its x values.
        pen.flat(poly({ { 37, 66 }, { 38.6, 52 }, { 61.4, 52 }, { 63, 66 } }), pen.main);
        pen.flat(poly({ { 35, 88 }, { 36, 80 }, { 64, 80 }, { 65, 88 } }), pen.main);
        pen.body(rrect(38, 14, 24, 20, 4), pen.accent);
        pen.body(poly({ { 34, 16 }, { 50, 4 }, { 66, 16 } }), pen.main);
        pen.body(rrect(26, 88, 48, 8, 2), pen.main.darker(120));
    };
    t["beacon"] = [](Pen& pen) {
        pen.body(poly({ { 28, 92 }, { 38, 44 }, { 62, 44 }, { 72, 92 } }), pen.main);
        QPainterPath beams = path("M 32 70 L 68 88 M 68 70 L 32 88 M 35 56 L 65 70 M 65 56 L 35 70");
        pen.p.strokePath(beams, QPen(pen.main.darker(150), 3));
        // The platform hides the tower's top edge at y 44, and its own top at 38 is where the
        // flame's base rests.
        pen.body(rrect(30, 38, 40, 10, 3), pen.main.darker(110));
        QPainterPath f = path("M 50 4 C 62 16 72 26 64 38 L 36 38 C 28 26 40 20 42 12 C 46 18 48 12 50 4 Z");
        pen.body(f, pen.accent);
    };
    t["wagon"] = [](Pen& pen) {
        QPainterPath cover = path("M 14 56 C 14 18 86 18 86 56 Z");
        pen.body(cover, QColor(236, 226, 196));
        // The bed starts at y 54 and covers the canvas's lower edge at 56.
        pen.body(rrect(8, 54, 84, 16, 3), pen.main);
        for (const qreal x : { 28.0, 72.0 }) {
            pen.body(circle(x, 78, 14), pen.main.darker(120));
            pen.body(circle(x, 78, 5), pen.accent);
        }
        // A corner radius of 5 on a 10-unit square makes this a circle.
        pen.body(rrect(34, 34, 10, 10, 5), pen.accent);
    };
    t["cave"] = [](Pen& pen) {
        const QPainterPath hill = poly({ { 4, 92 }, { 18, 40 }, { 38, 16 }, { 62, 12 }, { 82, 36 }, { 96, 92 } });
        pen.body(hill);
        // The mouth shares the hill's base line at y 92. Its curve peaks at (92 + 3 * 48 + 3 * 48
        // + 92) / 8 = 59, which leaves room for the dots at 72 to 80.
        QPainterPath mouth = path("M 28 92 C 28 48 72 48 72 92 Z");
        pen.flat(mouth, pen.dark);
        pen.flat(circle(42, 76, 4), pen.accent);
        pen.flat(circle(58, 76, 4), pen.accent);
    };
    t["disc"] = [](Pen& pen) {
        pen.body(circle(50, 50, 42), pen.main);
        pen.p.strokePath(ring(50, 50, 32, 22), QPen(pen.main.darker(150), 2));
        pen.flat(arc(50, 50, 30, 8, 30, 60), QColor(255, 255, 255, 120));
        // Starting 180 degrees after the first glint puts this one directly opposite.
        pen.flat(arc(50, 50, 30, 8, 210, 60), QColor(255, 255, 255, 120));
        pen.body(circle(50, 50, 12), pen.accent);
        pen.flat(circle(50, 50, 5), pen.dark);
    };
    t["map"] = [](Pen& pen) {
        const QPainterPath m
            = poly({ { 8, 20 }, { 34, 12 }, { 66, 22 }, { 92, 14 }, { 92, 82 }, { 66, 90 }, { 34, 80 }, { 8, 88 } });
        pen.body(m, QColor(236, 226, 196));
        // These four corners are copied from the sheet's outline, so the shaded middle panel meets
        // its folds exactly. Change them in both places.
        pen.flat(poly({ { 34, 12 }, { 66, 22 }, { 66, 90 }, { 34, 80 } }), QColor(210, 198, 164));
        const QPainterPath trail = path("M 18 72 C 34 60 40 70 52 52 C 60 40 70 44 76 34");
        // Qt measures dashes in pen widths, so altering the width of 4 also rescales the dashes
        // and gaps.
        pen.p.strokePath(trail, QPen(pen.main, 4, Qt::DashLine, Qt::RoundCap));
        QPainterPath x = path("M 70 26 L 82 38 M 82 26 L 70 38");
        pen.p.strokePath(x, QPen(pen.accent, 6, Qt::SolidLine, Qt::RoundCap));
    };
    t["portal"] = [](Pen& pen) {
        QPainterPath arch = path("M 14 94 L 14 44 C 14 0 86 0 86 44 L 86 94 Z");
        pen.body(arch, pen.main.darker(130));
        QPainterPath inner = path("M 26 94 L 26 46 C 26 14 74 14 74 46 L 74 94 Z");
        // The radius of 40 sets the scale of the stops, so the accent peaks 12 units from the
        // centre. Points farther out than 40, such as the lower corners at about 45, keep the last
        // colour.
        QRadialGradient g(QPointF(50, 56), 40);
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(0.3, pen.accent);
        g.setColorAt(1, pen.main);
        pen.p.fillPath(inner, g);
        // fillPath paints no edge, so the opening gets its outline separately, after the fill.
        pen.p.strokePath(inner, QPen(pen.dark, 3));
        // Squares at y 56, 70 and 84 sit in the 12-unit post between x 14 and 26, with 2 units
        // free on each side.
        for (int i = 0; i < 3; ++i)
            pen.flat(rrect(16, 56 + i * 14, 8, 8, 1), pen.accent); // glowing runes on the left post
    };
    t["house"] = [](Pen& pen) {
        pen.body(poly({ { 6, 50 }, { 50, 10 }, { 94, 50 }, { 84, 50 }, { 84, 90 }, { 16, 90 }, { 16, 50 } }));
        pen.body(rrect(40, 60, 20, 30, 3), pen.accent);
        // The chimney's foot at y 38 is below the roof slope, which passes y 22.7 at x 64 and 31.8
        // at x 74, so no gap shows.
        pen.body(rrect(64, 18, 10, 20, 2), pen.main.darker(120));
    };
    t["fish"] = [](Pen& pen) {
        QPainterPath f = path("M 12 50 C 30 20 62 20 76 50 C 62 80 30 80 12 50 Z");
        f.addPath(poly({ { 70, 50 }, { 94, 30 }, { 90, 50 }, { 94, 70 } }));
        // The tail overlaps the body between x 70 and 76; merging removes the edge between them.
        pen.body(merged(f));
        pen.flat(circle(28, 46, 4), pen.dark);
        pen.p.strokePath(arc(44, 50, 16, 1, -50, 100), QPen(pen.accent, 3));
        QPainterPath line;
        line.moveTo(40, 4);
        line.lineTo(40, 30);
        pen.line(line, QColor(220, 220, 230), 2);
    };
    t["vending"] = [](Pen& pen) {
        pen.body(rrect(18, 8, 64, 86, 6), pen.main);
        pen.body(rrect(26, 16, 34, 48, 3), pen.dark.lighter(200));
        // The modulo is evaluated before the comparison, so the accent falls in column 0, 1, 0 for
        // rows 0, 1, 2 and zigzags down the window.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c)
                pen.flat(rrect(30 + c * 15, 21 + r * 15, 11, 10, 2), c == r % 2 ? pen.accent : QColor(240, 244, 250));
        pen.body(rrect(64, 20, 12, 20, 2), pen.main.lighter(130));
        pen.body(rrect(26, 72, 48, 12, 2), pen.dark.lighter(160));
    };
    t["flag"] = [](Pen& pen) {
        pen.body(rrect(18, 8, 8, 86, 3), QColor(200, 205, 214));
        // The lower edge is the upper one moved down 42 units and traced backwards (4 to 46, 22 to
        // 64), which keeps the cloth equally tall along its wave. The left side at x 26 touches
        // the pole.
        QPainterPath f = path("M 26 12 C 46 4 60 22 86 12 L 86 54 C 60 64 46 46 26 54 Z");
        pen.body(f);
        pen.body(star(56, 33, 10, 4, 5), pen.accent);
    };
    t["target"] = [](Pen& pen) {
        pen.body(circle(50, 50, 42), QColor(240, 244, 250));
        // The rings are full discs painted from large to small, each covering the middle of the
        // one before, so the order cannot be changed.
        pen.flat(circle(50, 50, 32), pen.main);
        pen.flat(circle(50, 50, 22), QColor(240, 244, 250));
        pen.flat(circle(50, 50, 12), pen.main);
        pen.body(rod(QPointF(56, 44), QPointF(90, 10), 5), pen.accent);
        pen.body(poly({ { 80, 6 }, { 94, 6 }, { 94, 20 } }), pen.accent);
    };
    t["mountain"] = [](Pen& pen) {
        pen.body(poly({ { 4, 88 }, { 36, 30 }, { 52, 54 }, { 66, 36 }, { 96, 88 } }));
        // The cap's outer corners lie on or very near the slopes: the right side falls 1.5 per
        // unit, so at x 44 it is at 30 + 8 * 1.5 = 42. Reshaping the peak means moving them too.
        pen.flat(poly({ { 28, 44 }, { 36, 30 }, { 44, 42 }, { 38, 46 } }), QColor(240, 244, 250));
        pen.body(circle(76, 20, 9), pen.accent);
    };
}

} // namespace artgen
