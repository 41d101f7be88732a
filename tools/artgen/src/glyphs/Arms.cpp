// Weapons and ammunition, side views facing right.
#include "glyphs/Glyphs.h"

#include <QtMath>

namespace artgen {

using namespace shape;

namespace {

    // The three material colours are fixed and do not follow the item's palette, so wooden hafts,
    // steel blades and brass cases look alike on items of different colours.
    const QColor kWood(150, 100, 60);
    const QColor kSteel(176, 186, 204);
    const QColor kBrass(222, 178, 84);

    // Selects the feed shape in drawGun. Box, Curved and Drum hang below the receiver, Tube lies
    // along the underside of the barrel, and None draws nothing.
    enum class Mag { None, Box, Curved, Drum, Tube };
    // Solid and Wood share one outline and differ only in colour, while Skeleton is an open
    // stroked frame. With None the layout still counts 6 units behind the receiver.
    enum class Stock { None, Solid, Skeleton, Wood };

    /// The parts of a firearm silhouette; every gun glyph is one of these with other proportions.
    struct Gun {
        // All measures are in units of the 100 by 100 box, before drawGun rescales the weapon. The
        // gun table fills this struct by position, so moving, adding or removing a member here
        // shifts the meaning of every row there.
        qreal bodyX = 30, bodyW = 36, bodyH = 14, y = 40; ///< receiver
        qreal barrelLen = 26, barrelH = 6;
        Stock stock = Stock::Solid;
        qreal stockLen = 24;
        Mag mag = Mag::Box;
        // Both mounts are placed from this length: the rear one covers 10 to 14 past bodyX, the
        // front one the last 4 units before scope. They stay apart only above 18; the table uses
        // 20 and 26.
        qreal scope = 0; ///< scope length, 0 for none
        bool pump = false;
        bool cylinder = false;
        bool woodFurniture = false;
    };

    // Paints the parts from back to front, each joint overlapping by a unit or two, so the
    // receiver, drawn late, hides the inner ends of stock, grip, magazine and barrel. Moving the
    // receiver earlier would expose those seams.
    void drawGun(Pen& pen, const Gun& g)
    {
        const QColor metal = pen.main;
        const QColor furniture = g.woodFurniture ? kWood : pen.main.darker(135);
        const qreal bx = g.bodyX, by = g.y, bw = g.bodyW, bh = g.bodyH;
        // Centre the whole weapon, stock to muzzle, in the box.
        const qreal left = bx - (g.stock == Stock::None ? 6 : g.stockLen);
        // The muzzle end. For the rifle row the span runs from 28 - 22 = 6 to 28 + 36 + 24 = 88,
        // so it is 82 wide and scaled by 88 / 82, about 1.07. The pistol spans 48 and would get
        // 1.83, so the 1.6 cap applies.
        const qreal right = bx + bw + g.barrelLen;
        // Short weapons are drawn larger, so every weapon fills its icon about as wide.
        const qreal scale = qMin(1.6, 88.0 / (right - left));
        // Paired with the restore at the end. Callers go on drawing in plain box coordinates after
        // a gun, as the wrap figure does, so the transform must not outlive this function.
        pen.p.save();
        // The painter applies the last call to the points first: the weapon's middle moves to the
        // origin, is scaled there, then lands on (50, 50). The extra 4 lifts the receiver a
        // little, because grip and magazine hang below it.
        pen.p.translate(50, 50);
        pen.p.scale(scale, scale);
        pen.p.translate(-(left + right) / 2, -(by + bh / 2 + 4));
        // Stock.
        if (g.stock == Stock::Solid || g.stock == Stock::Wood) {
            pen.body(poly({ { bx + 2, by + 2 }, { bx - g.stockLen, by + bh * 0.5 }, { bx - g.stockLen, by + bh + 12 },
                         { bx + 2, by + bh } }),
                g.stock == Stock::Wood ? kWood : furniture);
        } else if (g.stock == Stock::Skeleton) {
            // Left open and stroked rather than filled: a top bar, a butt plate and a lower bar
            // whose front ends meet the receiver.
            QPainterPath s;
            s.moveTo(bx, by + 3);
            s.lineTo(bx - g.stockLen, by + 4);
            s.lineTo(bx - g.stockLen, by + bh + 8);
            s.lineTo(bx, by + bh - 2);
            pen.line(s, furniture, 4);
        }
        // Magazine and grip.
        const qreal gripX = bx + 4;
        pen.body(poly({ { gripX, by + bh - 1 }, { gripX + 10, by + bh - 1 }, { gripX + 6, by + bh + 20 },
                     { gripX - 5, by + bh + 18 } }),
            furniture);
        // Just over halfway along the receiver, which keeps the magazine ahead of the grip. For
        // the rifle row this is 28 + 36 * 0.55 = 47.8, while the grip's top ends at 42.
        const qreal magX = bx + bw * 0.55;
        switch (g.mag) {
        case Mag::Box:
            pen.body(rrect(magX, by + bh - 2, 9, 20, 2), metal.darker(120));
            break;
        // The two curves bend toward the muzzle, so the lower end sits 10 to 20 units ahead of the
        // magazine's rear top edge.
        case Mag::Curved: {
            QPainterPath m;
            m.moveTo(magX, by + bh - 2);
            m.lineTo(magX + 10, by + bh - 2);
            m.cubicTo(magX + 12, by + bh + 10, magX + 16, by + bh + 16, magX + 20, by + bh + 20);
            m.lineTo(magX + 10, by + bh + 26);
            m.cubicTo(magX + 4, by + bh + 18, magX, by + bh + 10, magX, by + bh - 2);
            m.closeSubpath();
            pen.body(m, metal.darker(120));
            break;
        }
        case Mag::Drum:
            pen.body(circle(magX + 5, by + bh + 10, 10), metal.darker(120));
            break;
        // Starts at the receiver's front and covers three quarters of the barrel. In the pump row
        // the barrel ends at y 42 + 2 + 7 = 51 and the tube starts at 42 + 14 - 5 = 51, so they
        // touch; other heights would open a gap or an overlap.
        case Mag::Tube:
            pen.body(rrect(bx + bw, by + bh - 5, g.barrelLen * 0.75, 5, 2), metal.darker(115));
            break;
        case Mag::None:
            break;
        }
        // Barrel and receiver.
        pen.body(rrect(bx + bw - 2, by + 2, g.barrelLen + 2, g.barrelH, 1.5), metal.lighter(108));
        pen.body(rrect(bx, by, bw, bh, 3), metal);
        // Painted after the receiver and 4 units taller, so it bulges 2 units above and below the
        // frame.
        if (g.cylinder) pen.body(rrect(bx + bw * 0.45, by - 2, bw * 0.4, bh + 4, 4), metal.lighter(115));
        // Has to come after the tube magazine, which it wraps: in the pump row the tube spans y 51
        // to 56 and this grip 50 to 57.
        if (g.pump) pen.body(rrect(bx + bw + 2, by + g.barrelH + 1, g.barrelLen * 0.45, 7, 3), furniture);
        // Scope or iron sight.
        if (g.scope > 0) {
            // The tube's underside is at by - 2 and the mounts reach from by - 3 to by + 1, so
            // each mount bites one unit into both the scope and the receiver.
            pen.body(rrect(bx + 4, by - 10, g.scope, 8, 3), pen.dark.lighter(190));
            pen.flat(ellipse(bx + 4 + g.scope, by - 6, 1.8, 3.5), pen.accent);
            pen.body(rrect(bx + 10, by - 3, 4, 4, 1), pen.dark.lighter(190));
            pen.body(rrect(bx + g.scope - 4, by - 3, 4, 4, 1), pen.dark.lighter(190));
        } else {
            pen.body(rrect(bx + bw + g.barrelLen - 4, by - 1, 3, 4, 1), metal);
        }
        // The accent stripe that tells the weapon family apart at a glance.
        pen.flat(rrect(bx + 3, by + bh * 0.45, bw * 0.35, 2.5, 1), pen.accent);
        pen.p.restore();
    }

    // The lambda keeps its own copy of the proportions because it runs long after this call has
    // returned. Colours are read from the pen at draw time, so one entry serves items of any
    // palette.
    void addGun(GlyphTable& t, const QString& key, Gun g)
    {
        t[key] = [g](Pen& pen) { drawGun(pen, g); };
    }

    // Only the tip: a rounded point that closes in a flat base at 38% of the height, where
    // drawBullet has the case begin.
    QPainterPath bulletPath(qreal x, qreal y, qreal w, qreal h)
    {
        QPainterPath tip;
        tip.moveTo(x, y + h * 0.38);
        tip.cubicTo(x, y + h * 0.1, x + w * 0.35, y, x + w / 2, y);
        tip.cubicTo(x + w * 0.65, y, x + w, y + h * 0.1, x + w, y + h * 0.38);
        tip.closeSubpath();
        return tip;
    }

    // The case starts at 36% of the height and the tip ends at 38%, so the tip, painted second,
    // covers the seam. At height 48 that is 17.3 against 18.2. The rim stands out one unit on each
    // side.
    void drawBullet(Pen& pen, qreal x, qreal y, qreal w, qreal h)
    {
        pen.body(rrect(x, y + h * 0.36, w, h * 0.64, 1.5), kBrass);
        pen.body(bulletPath(x, y, w, h), QColor(196, 120, 72));
        pen.flat(rrect(x - 1, y + h * 0.9, w + 2, h * 0.1, 1), kBrass.darker(130));
    }

} // namespace

// Fills the table with one drawing function per key. Nothing is painted here, and none of the
// entries takes a seed, so a glyph varies only with the pen it is given. Other code looks glyphs
// up by these strings; the wrap figure needs "rifle".
void addArmsGlyphs(GlyphTable& t)
{
    // Values follow the order of Gun's members: receiver x, width, height and y, barrel length and
    // height, stock and its length, magazine, scope, then the pump, cylinder and wood flags.
    addGun(t, "rifle", { 28, 36, 14, 42, 24, 6, Stock::Solid, 22, Mag::Curved, 0, false, false, false });
    addGun(t, "burst", { 30, 34, 15, 42, 22, 6, Stock::Skeleton, 22, Mag::Box, 20, false, false, false });
    addGun(t, "sniper", { 26, 32, 13, 44, 40, 5, Stock::Solid, 22, Mag::Box, 26, false, false, false });
    addGun(t, "hunting", { 28, 30, 12, 44, 38, 5, Stock::Wood, 24, Mag::None, 0, false, false, true });
    addGun(t, "lever", { 28, 30, 12, 44, 36, 5, Stock::Wood, 24, Mag::Tube, 0, false, false, true });
    addGun(t, "pump", { 28, 32, 14, 42, 32, 7, Stock::Wood, 24, Mag::Tube, 0, true, false, true });
    addGun(t, "tactical", { 28, 34, 15, 42, 28, 8, Stock::Skeleton, 22, Mag::Drum, 0, true, false, false });
    addGun(t, "smg", { 34, 30, 15, 40, 18, 6, Stock::Skeleton, 16, Mag::Box, 0, false, false, false });
    addGun(t, "pistol", { 34, 30, 14, 38, 12, 7, Stock::None, 0, Mag::None, 0, false, false, false });
    addGun(t, "revolver", { 32, 26, 14, 38, 22, 6, Stock::None, 0, Mag::None, 0, false, true, false });
    t["rocket"] = [](Pen& pen) {
        pen.body(rrect(8, 36, 84, 18, 6), pen.main);
        pen.body(rrect(86, 32, 10, 26, 3), pen.main.darker(120));
        pen.body(rrect(4, 34, 8, 22, 3), pen.main.darker(120));
        pen.body(rrect(34, 22, 20, 14, 3), pen.dark.lighter(190));
        pen.body(poly({ { 40, 54 }, { 50, 54 }, { 48, 74 }, { 38, 72 } }), pen.main.darker(135));
        pen.body(poly({ { 60, 54 }, { 68, 54 }, { 66, 68 }, { 58, 66 } }), pen.main.darker(135));
        pen.flat(rrect(16, 42, 30, 4, 2), pen.accent);
    };
    t["rocket-ammo"] = [](Pen& pen) {
        QPainterPath r = path("M 12 50 C 22 36 34 38 40 38 L 82 38 L 82 62 L 40 62 C 34 62 22 64 12 50 Z");
        pen.body(r, pen.main);
        pen.body(poly({ { 72, 38 }, { 92, 24 }, { 92, 38 } }), pen.accent);
        pen.body(poly({ { 72, 62 }, { 92, 76 }, { 92, 62 } }), pen.accent);
        pen.flat(rrect(44, 38, 6, 24, 0), pen.accent);
    };
    // Each part is laid out upright and then turned by the same angle about the same pivot, which
    // keeps blade, guard, grip and pommel in line. Changing either for one part would detach it.
    t["sword"] = [](Pen& pen) {
        QPainterPath blade = poly({ { 44, 64 }, { 44, 14 }, { 50, 4 }, { 56, 14 }, { 56, 64 } });
        pen.body(rotated(blade, 40, QPointF(50, 60)), kSteel);
        pen.body(rotated(rrect(32, 62, 36, 7, 3), 40, QPointF(50, 60)), pen.accent);
        pen.body(rotated(rrect(46, 68, 8, 20, 3), 40, QPointF(50, 60)), kWood);
        pen.body(rotated(circle(50, 92, 5), 40, QPointF(50, 60)), pen.accent);
    };
    t["axe"] = [](Pen& pen) {
        pen.body(rotated(rrect(46, 16, 9, 80, 4), 30, QPointF(50, 50)), kWood);
        QPainterPath head = path("M 54 20 C 70 10 84 12 90 16 C 84 30 84 44 90 56 C 78 56 66 50 54 40 Z");
        pen.body(rotated(head, 30, QPointF(50, 50)), kSteel);
    };
    t["club"] = [](Pen& pen) {
        QPainterPath c = path("M 26 90 L 20 84 L 56 30 C 62 14 86 10 90 24 C 94 40 80 48 66 44 Z");
        pen.body(c, kWood);
        for (const QPointF& s : { QPointF(70, 20), QPointF(82, 34), QPointF(64, 36) })
            pen.body(star(s.x(), s.y(), 6, 2.5, 4, 20), kSteel);
    };
    // The shift is applied after the turn, so it runs along the box's x axis and not along the
    // shaft. The head's pivot (50, 30) lands on (74, 30), just past the shaft's end at (70, 30).
    t["spear"] = [](Pen& pen) {
        pen.body(rod(QPointF(12, 88), QPointF(70, 30), 7), kWood);
        pen.body(
            rotated(poly({ { 44, 30 }, { 50, 2 }, { 56, 30 }, { 50, 38 } }), 45, QPointF(50, 30)).translated(24, 0),
            kSteel);
        pen.body(rotated(rrect(44, 32, 12, 6, 2), 45, QPointF(50, 35)).translated(18, 0), pen.accent);
    };
    t["scythe"] = [](Pen& pen) {
        pen.body(rod(QPointF(30, 94), QPointF(58, 10), 7), kWood);
        QPainterPath blade = path("M 58 12 C 30 4 10 18 4 36 C 20 24 40 22 56 24 Z");
        pen.body(blade, kSteel);
        pen.body(rrect(50, 8, 12, 8, 2), pen.accent);
    };
    // The shaft rises 42 units over 62, an angle of about 34 degrees, which is where the -34 for
    // point and barb comes from. Moving the shaft's ends means recomputing it.
    t["harpoon"] = [](Pen& pen) {
        pen.body(rod(QPointF(8, 74), QPointF(70, 32), 6), kWood);
        pen.body(rotated(poly({ { 70, 24 }, { 92, 32 }, { 70, 40 }, { 76, 32 } }), -34, QPointF(72, 32)), kSteel);
        pen.body(rotated(poly({ { 66, 32 }, { 60, 22 }, { 74, 30 } }), -34, QPointF(72, 32)), kSteel);
        QPainterPath rope;
        rope.moveTo(14, 70);
        rope.cubicTo(20, 92, 40, 88, 44, 78);
        pen.line(rope, QColor(220, 200, 160), 3);
    };
    t["hardware"] = [](Pen& pen) {
        pen.body(rotated(rrect(44, 30, 12, 64, 4), -40, QPointF(50, 50)), kWood);
        pen.body(rotated(rrect(26, 10, 48, 22, 4), -40, QPointF(50, 50)), kSteel);
        // Handle and round head overlap near (30, 30), and a QPainterPath's default odd-even fill
        // would leave that overlap empty. They are therefore merged before the jaw is cut out.
        QPainterPath w = rod(QPointF(30, 30), QPointF(74, 74), 11);
        w.addEllipse(QPointF(24, 24), 14, 14);
        w = merged(w).subtracted(rotated(rrect(10, 18, 18, 12, 2), -45, QPointF(24, 24)));
        pen.body(w, pen.main);
    };
    t["bullets-light"] = [](Pen& pen) {
        for (int i = 0; i < 3; ++i)
            drawBullet(pen, 22 + i * 20, 28 + (i % 2) * 6, 14, 48);
    };
    t["bullets-medium"] = [](Pen& pen) {
        drawBullet(pen, 26, 20, 18, 64);
        drawBullet(pen, 54, 26, 18, 64);
    };
    t["bullets-heavy"] = [](Pen& pen) { drawBullet(pen, 36, 8, 28, 86); };
    // The second shell is offset 30 right and 8 down. The brass head starts at y 68, two units
    // above the hull's end at 70, so no gap shows between them.
    t["shell"] = [](Pen& pen) {
        for (int i = 0; i < 2; ++i) {
            const qreal x = 24 + i * 30;
            pen.body(rrect(x, 18 + i * 8, 24, 52, 5), pen.main);
            pen.body(rrect(x - 1, 68 + i * 8, 26, 16, 3), kBrass);
            pen.flat(rrect(x + 4, 26 + i * 8, 4, 36, 2), QColor(255, 255, 255, 80));
        }
    };
    t["energy"] = [](Pen& pen) {
        for (int i = 0; i < 2; ++i) {
            const qreal x = 22 + i * 32;
            pen.body(rrect(x, 20, 24, 64, 8), pen.main);
            pen.flat(rrect(x + 5, 26, 14, 52, 5), pen.accent);
            pen.body(bolt(x + 4, 34, 16, 34), QColor(255, 255, 255));
        }
    };
}

} // namespace artgen
