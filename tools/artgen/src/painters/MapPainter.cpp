// The island map: sea, coast, terrain, lakes, rivers, roads and named places, drawn flat like a
// printed game map so that the picture stays readable under the app's grid and markers and its
// PNG stays small after the palette reduction.
#include "Canvas.h"
#include "Seed.h"
#include "painters/IslandShapes.h"
#include "painters/Painters.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPainterPathStroker>
#include <cmath>

namespace artgen {

namespace {

    // Equal to island::kMapSide, so the layout transform only flips y and one map pixel is one
    // picture pixel.
    constexpr int kSide = 2048;

    namespace colour {
        const QColor deep("#17406a");
        const QColor sea("#1f5685");
        const QColor shallow("#2f76a6");
        const QColor surf("#5fa6c9");
        const QColor sand("#d8c48c");
        const QColor grass("#6f9e4c");
        const QColor forest("#3f7a3a");
        const QColor tree("#2c5e2c");
        const QColor mountain("#8b8275");
        const QColor ridge("#6a6258");
        const QColor snow("#e9eef1");
        const QColor marsh("#5e7e58");
        const QColor field("#bdb266");
        const QColor furrow("#a69a52");
        const QColor ash("#5b4c4a");
        const QColor ember("#e07a3a");
        const QColor crater("#4b4a5c");
        const QColor road("#e7d5a5");
        const QColor roadEdge("#8b7351");
        const QColor roof("#b5533c");
        const QColor roofAlt("#7b5a45");
        const QColor wall("#e8e0cc");
    } // namespace colour

    // Fewer than three usable points give an empty path, so a missing or malformed region draws
    // nothing instead of failing.
    QPainterPath blob(const QJsonValue& points, const QTransform& t)
    {
        return island::smoothClosed(island::points(points.toArray(), t));
    }

    // The stroke is centred on the path, so half of `width` falls on each side; the shore, lake
    // and road layers below count on that. Like fillPath it leaves its pen and brush set on the
    // painter.
    void strokePath(QPainter& p, const QPainterPath& path, const QColor& c, qreal width)
    {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    }

    void fillPath(QPainter& p, const QPainterPath& path, const QColor& c)
    {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(path);
    }

    /// The texture of one terrain kind, drawn inside its blob.
    void texture(QPainter& p, const QString& kind, const QPainterPath& area, Seed& seed)
    {
        // Scattered marks are tried at random points of the bounding box and kept only when the
        // centre lies inside the area. The divisors set the density: a 520 x 500 forest box makes
        // 260000 / 2600 = 100 tries, and fewer trees if the blob leaves part of the box empty.
        const QRectF box = area.boundingRect();
        if (kind == "forest") {
            for (int i = 0; i < int(box.width() * box.height() / 2600); ++i) {
                const QPointF c(seed.range(box.left(), box.right()), seed.range(box.top(), box.bottom()));
                if (!area.contains(c)) continue;
                const qreal r = seed.range(9, 15);
                // The darker disc goes first, 3 right and 4 down, so the crown drawn over it
                // leaves only a thin shadow showing.
                fillPath(p, shape::circle(c.x() + 3, c.y() + 4, r), colour::tree.darker(125));
                fillPath(p, shape::circle(c.x(), c.y(), r), colour::tree);
            }
        } else if (kind == "mountain") {
            for (int i = 0; i < int(box.width() * box.height() / 9000); ++i) {
                const QPointF c(seed.range(box.left(), box.right()), seed.range(box.top(), box.bottom()));
                if (!area.contains(c)) continue;
                const qreal w = seed.range(26, 44);
                // Left open so that only the two slopes are stroked, without a base line. For w =
                // 30 the feet are 18 below the centre and the tip is 21 above it.
                QPainterPath peak;
                peak.moveTo(c.x() - w, c.y() + w * 0.6);
                peak.lineTo(c.x(), c.y() - w * 0.7);
                peak.lineTo(c.x() + w, c.y() + w * 0.6);
                strokePath(p, peak, colour::ridge, 6);
            }
        } else if (kind == "marsh") {
            for (int i = 0; i < int(box.width() * box.height() / 3000); ++i) {
                const QPointF c(seed.range(box.left(), box.right()), seed.range(box.top(), box.bottom()));
                if (!area.contains(c)) continue;
                QPainterPath dash;
                dash.moveTo(c.x() - 12, c.y());
                dash.lineTo(c.x() + 12, c.y());
                strokePath(p, dash, colour::shallow, 5);
            }
        } else if (kind == "field") {
            p.save();
            // Set before the painter is turned, so the clip stays in picture coordinates while the
            // furrows are drawn in rotated ones. Intersecting keeps the caller's land clip in
            // force, and the restore below undoes both clip and rotation.
            p.setClipPath(area, Qt::IntersectClip);
            const qreal angle = seed.range(-40, 40);
            p.translate(box.center());
            p.rotate(angle);
            // Half the diagonal covers the box at whatever angle was drawn: a 300 x 400 box gives
            // 250, so lines from -250 to 250 reach its corners.
            const qreal reach = std::hypot(box.width(), box.height()) / 2;
            p.setPen(QPen(colour::furrow, 5));
            for (qreal y = -reach; y < reach; y += 22)
                p.drawLine(QPointF(-reach, y), QPointF(reach, y));
            p.restore();
        } else if (kind == "ash") {
            for (int i = 0; i < int(box.width() * box.height() / 5000); ++i) {
                const QPointF c(seed.range(box.left(), box.right()), seed.range(box.top(), box.bottom()));
                if (area.contains(c)) fillPath(p, shape::circle(c.x(), c.y(), seed.range(3, 6)), colour::ember);
            }
        } else if (kind == "crater") {
            // Rings shrink by 22 from 35% of the box width: a box 200 wide gets radii 70, 48 and
            // 26, and the next, 4, ends the loop.
            const QPointF c = box.center();
            for (qreal r = box.width() * 0.35; r > 8; r -= 22)
                strokePath(p, shape::circle(c.x(), c.y(), r), colour::crater.lighter(130), 5);
        }
    }

    // A kind without a row here becomes grass, and texture draws nothing for it, so it blends into
    // the ground around it. Snow has a colour but no texture. A new kind needs a row here and, if
    // it is to have marks, a branch in texture.
    QColor terrainColour(const QString& kind)
    {
        if (kind == "forest") return colour::forest;
        if (kind == "mountain") return colour::mountain;
        if (kind == "snow") return colour::snow;
        if (kind == "marsh") return colour::marsh;
        if (kind == "field") return colour::field;
        if (kind == "ash") return colour::ash;
        if (kind == "crater") return colour::crater;
        return colour::grass;
    }

    /// A cluster of houses around a place's centre, seeded by its name so a place keeps its look.
    void settlement(QPainter& p, QPointF c, const QString& name)
    {
        Seed seed("place:" + name);
        const int houses = 5 + seed.pick(5);
        for (int i = 0; i < houses; ++i) {
            // Houses are scattered around the centre at 8 to 52 pixels, squashed vertically by
            // 0.8, so a distance of 50 straight down becomes 40. They may overlap, in which case
            // the later house covers the earlier one.
            const qreal a = seed.range(0, 2 * M_PI);
            const qreal d = seed.range(8, 52);
            const QPointF h(c.x() + std::cos(a) * d, c.y() + std::sin(a) * d * 0.8);
            const qreal w = seed.range(16, 28), depth = seed.range(12, 20);
            const QRectF body(h.x() - w / 2, h.y() - depth / 2, w, depth);
            fillPath(p, shape::rrect(body.x() + 3, body.y() + 4, w, depth, 2), theme::ink);
            fillPath(p, shape::rrect(body.x(), body.y(), w, depth, 2), colour::wall);
            // The roof covers the upper 55% of the body, so a depth of 20 shows 11 of roof over 9
            // of wall. A pick of 0 gives the brown roof, other picks the red one.
            fillPath(
                p, shape::rrect(body.x(), body.y(), w, depth * 0.55, 2), seed.pick(3) ? colour::roof : colour::roofAlt);
        }
    }

    void label(QPainter& p, const QString& text, QPointF c)
    {
        // The outline must come before the fill: the fill covers the inner half of the 9 wide
        // stroke and leaves 4.5 pixels of ink around the letters, which keeps them legible on any
        // terrain.
        const QPainterPath path = textPath(text.toUpper(), 30, c, 420);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(theme::ink, 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        fillPath(p, path, theme::text);
    }

    // The sizes follow from `r`, except that the N sits a fixed 24 pixels above the disc, so `c`
    // needs more than r + 24 of room above it.
    void compass(QPainter& p, QPointF c, qreal r)
    {
        fillPath(p, shape::circle(c.x(), c.y(), r), withAlpha(theme::ink, 120));
        strokePath(p, shape::circle(c.x(), c.y(), r * 0.82), theme::textDim, 4);
        const QPainterPath north
            = shape::poly({ { c.x(), c.y() - r * 0.78 }, { c.x() + r * 0.18, c.y() }, { c.x() - r * 0.18, c.y() } });
        const QPainterPath south
            = shape::poly({ { c.x(), c.y() + r * 0.78 }, { c.x() + r * 0.18, c.y() }, { c.x() - r * 0.18, c.y() } });
        fillPath(p, north, theme::accent);
        fillPath(p, south, theme::textDim);
        fillPath(p, textPath("N", 34, QPointF(c.x(), c.y() - r - 24), 60), theme::text);
    }

} // namespace

// Paints strictly from back to front: water bands, sand, then grass, terrain, rivers, lakes and
// roads clipped to the land, and finally the places, compass and version mark without a clip. A
// list absent from the hints just leaves its layer empty.
QImage paintIslandMap(const Item& item)
{
    const QTransform t = island::mapToPicture(kSide);
    QImage img(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    img.fill(colour::deep);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    const QPainterPath coast = blob(item.hints.value("coast"), t);
    QPainterPath land = coast;
    std::vector<QPainterPath> islets;
    // Islets join the land path and so get the same water bands, beach and clip as the main
    // island. They have to lie clear of the coast and each other, because the path fills by the
    // odd-even rule and an overlap would stay unfilled.
    for (const QJsonValue& v : item.hints.value("islets").toArray()) {
        islets.push_back(blob(v, t));
        land.addPath(islets.back());
    }

    // Water darkens with depth: wide soft bands around every shore.
    strokePath(p, land, colour::sea, 300);
    // The bands go from widest to narrowest, as a wider one drawn later would hide the others.
    // Being centred on the shore, widths of 300, 140 and 46 reach 150, 70 and 23 pixels out to
    // sea.
    strokePath(p, land, colour::shallow, 140);
    strokePath(p, land, colour::surf, 46);
    // Also hides the landward halves of the three bands.
    fillPath(p, land, colour::sand);

    p.save();
    // Keeps rivers, roads and lakes that run past the shore from being painted over the water.
    p.setClipPath(land);
    // Grass everywhere but a beach band along the coast.
    QPainterPathStroker beach;
    // Only the inner half of this stroke lies on land, so the beach is 26 pixels deep.
    beach.setWidth(52);
    fillPath(p, land.subtracted(beach.createStroke(land)), colour::grass);
    for (const QJsonValue& v : item.hints.value("terrain").toArray()) {
        const QJsonObject region = v.toObject();
        const QString kind = region.value("kind").toString();
        // Cut to the same inner land as the grass, so a region that reaches the coast still leaves
        // the beach visible.
        const QPainterPath area
            = blob(region.value("points"), t).intersected(land.subtracted(beach.createStroke(land)));
        fillPath(p, area, terrainColour(kind));
        // The left edge, in picture pixels, tells regions of one kind apart. Moving that edge
        // therefore reseeds the region's marks, and two regions of one kind with the same left
        // edge start from the same seed.
        Seed seed("terrain:" + kind + ":" + QString::number(area.boundingRect().x()));
        texture(p, kind, area, seed);
    }
    for (const QJsonValue& v : item.hints.value("rivers").toArray()) {
        // The 18 wide water over the 26 wide darker stroke leaves a bank of 4 pixels on each side.
        const QPainterPath river = island::smoothOpen(island::points(v.toArray(), t));
        strokePath(p, river, colour::shallow.darker(115), 26);
        strokePath(p, river, colour::shallow, 18);
    }
    for (const QJsonValue& v : item.hints.value("lakes").toArray()) {
        const QPainterPath lake = blob(v, t);
        // Lakes follow the rivers so that river ends vanish beneath them. The fill covers the
        // inner half of the sand stroke, leaving a rim of 8 pixels.
        strokePath(p, lake, colour::sand, 16);
        fillPath(p, lake, colour::shallow);
    }
    // Drawn last of the ground layers, so roads cross over rivers and lakes. The edge shows 3
    // pixels on each side, (15 - 9) / 2.
    for (const QJsonValue& v : item.hints.value("roads").toArray()) {
        const QPainterPath road = island::smoothOpen(island::points(v.toArray(), t));
        strokePath(p, road, colour::roadEdge, 15);
        strokePath(p, road, colour::road, 9);
    }
    // Drops the land clip; otherwise names and houses near the shore would be cut off at the
    // water.
    p.restore();

    const QJsonArray places = item.hints.value("places").toArray();
    for (const QJsonValue& v : places) {
        const QJsonObject place = v.toObject();
        settlement(p, t.map(QPointF(place.value("x").toDouble(), place.value("y").toDouble())),
            place.value("name").toString());
    }
    // A second pass, so that no settlement covers the name of a neighbour drawn before it. Houses
    // reach about 56 pixels below the centre (52 * 0.8 + 10 + 4 of shadow), and the name is
    // anchored at 78, beneath them.
    for (const QJsonValue& v : places) {
        const QJsonObject place = v.toObject();
        const QPointF c = t.map(QPointF(place.value("x").toDouble(), place.value("y").toDouble()));
        label(p, place.value("name").toString(), c + QPointF(0, 78));
    }

    compass(p, QPointF(150, 150), 70);
    // A layout without a version number is marked V0.
    const QString mark = QString("SKARVELD  -  MAP V%1").arg(item.hints.value("version").toInt());
    fillPath(p, textPath(mark, 26, QPointF(kSide - 260, kSide - 40), 460), withAlpha(theme::text, 200));
    return img;
}

} // namespace artgen
