// Square tiles: traps and trap types, monsters and PvP items.
#include "glyphs/Figures.h"
#include "glyphs/Glyphs.h"
#include "painters/Frames.h"
#include "painters/Keywords.h"
#include "painters/Painters.h"

namespace artgen {

namespace {

    using namespace tone;

    // The 256 pixel icon less a margin of 8. The fixed numbers in trapTile are derived from this
    // rectangle and do not follow it.
    const QRectF kTile(8, 8, 240, 240);

    // Types other than "wall" and "ceiling" count as floor, here as in trapTile and paintTrapType,
    // so the three have to change together.
    QColor trapTypeColour(const QString& type)
    {
        if (type == "wall") return QColor("#3f9be0");
        if (type == "ceiling") return QColor("#b070e0");
        return QColor("#d09a3a"); // floor
    }

    // Reads the mounting side from the start of the kind, ignoring case, and reduces it to the
    // exact strings the other functions compare with.
    QString trapTypeOf(const Item& item)
    {
        const QString k = item.kind.toLower();
        if (k.startsWith("wall")) return "wall";
        if (k.startsWith("ceiling")) return "ceiling";
        return "floor";
    }

    /// The trap tile: dark square, a hatched band on the side the trap is mounted on (left for
    /// walls, top for ceilings, bottom for floors), a rarity rim; returns the free area for the icon.
    QRectF trapTile(QPainter& p, const QString& type, const QColor& rim)
    {
        const QColor band = trapTypeColour(type);
        frame::card(p, kTile, 30, mix(theme::raised, band, 0.18), theme::background, rim, 7);
        QRectF bandRect;
        QRectF free;
        // The bands start at 15, the tile's margin of 8 plus the rim of 7, and span 226 to end at
        // 241 on the far side. Each free square of 176 keeps 3 pixels from its band: on a wall the
        // band ends at 15 + 44 = 59 and the icon area begins at 62.
        if (type == "wall") {
            bandRect = QRectF(15, 15, 44, 226);
            free = QRectF(62, 40, 176, 176);
        } else if (type == "ceiling") {
            bandRect = QRectF(15, 15, 226, 44);
            free = QRectF(40, 62, 176, 176);
        } else {
            bandRect = QRectF(15, 197, 226, 44);
            free = QRectF(40, 18, 176, 176);
        }
        QPainterPath inside;
        // Inset by the rim's width of 7, with the corner radius reduced likewise from 30 to 23.
        // Cutting the band to this shape keeps it off the rim and rounds its outer corners.
        inside.addRoundedRect(kTile.adjusted(7, 7, -7, -7), 23, 23);
        QPainterPath bandPath;
        bandPath.addRect(bandRect);
        bandPath = bandPath.intersected(inside);
        p.fillPath(bandPath, mix(theme::background, band, 0.55));
        frame::pattern(p, bandPath, frame::Pattern::Stripes, withAlpha(band.lighter(130), 150), 22, 45);
        // Comes after the band and before the caller's glyph, so the light lies behind the icon.
        frame::glow(p, free.center(), free.width() * 0.55, band);
        return free;
    }

    // Words are looked for anywhere in the lower-cased name and the first row found wins. A name
    // with both "net" and "launch" becomes a net, and a short word such as "tar" would also be
    // found inside "start", so check existing names before adding or moving a row.
    const std::vector<Motif>& trapMotifs()
    {
        static const std::vector<Motif> table {
            { "gas", "smoke", gas, gas.lighter(130) },
            { "icicle", "icicles", ice, white },
            { "net", "net", rope, steel },
            { "rune", "zapper", iron, spark },
            { "swing", "log", steel, wood },
            { "campfire", "campfire", fire, flame },
            { "caltrop", "caltrops", steel, iron },
            { "grate", "grate", iron, fire },
            { "launch", "launchpad", iron, bolt },
            { "tar", "tar", tar, QColor(0xc8, 0x8a, 0x3a) },
            { "wardstone", "spikes", iron, spark },
            { "healing", "cross", heal, white },
            { "bellows", "wind", white, steel },
            { "dart", "darts", steel, fire },
            { "frost", "snowflake", ice, white },
            { "gale", "wind", QColor(0xa8, 0xe8, 0xe0), white },
            { "harpoon", "harpoon", steel, rope },
            { "zapper", "zapper", iron, bolt },
            { "thorn", "thorns", QColor(0x5a, 0x8a, 0x3a), bone },
        };
        return table;
    }

    // "small-shield" has to stay above "shield", or small shields would be drawn as the potion
    // instead of the flask.
    const std::vector<Motif>& pvpItemMotifs()
    {
        static const std::vector<Motif> table {
            { "bandage", "bandage", blood, white },
            { "campfire", "campfire", fire, flame },
            { "fog", "smoke", QColor(0xb8, 0xc0, 0xcc), white },
            { "grapple", "hook", steel, rope },
            { "gull", "gull", white, QColor(0xf0, 0xa0, 0x30) },
            { "lantern", "lantern", iron, flame },
            { "launch", "launchpad", iron, bolt },
            { "bastion", "wall", QColor(0x9a, 0x8c, 0x7a), water },
            { "rift", "shard", storm, spark },
            { "salve", "jar", heal, QColor(0xd8, 0xb0, 0x60) },
            { "small-shield", "flask", water, ice },
            { "shield", "potion", water, ice },
            { "storm", "storm", storm, bolt },
            { "splash", "splash", water, ice },
        };
        return table;
    }

} // namespace

QImage paintTrap(const Item& item, const Palette& palette)
{
    QImage img = blankImage(kIcon, kIcon);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QString type = trapTypeOf(item);
    // Rarity colours the rim and the gem, while the band takes its colour from the mounting side,
    // so the two can be read separately.
    const QColor rarity = palette.rarity(item.hint("rarity"));
    const QRectF free = trapTile(p, type, rarity);
    static const Motif fallback { "", "spikes", tone::iron, tone::steel };
    const Motif& m = motifFor(trapMotifs(), item.name, fallback);
    frame::glyph(p, img.size(), free.adjusted(8, 8, -8, -8), m.glyph, m.main, m.accent);
    // The gem normally sits in the upper right corner. On a ceiling trap the band fills y 15 to 59
    // there and would run behind a gem at 36, so it moves to the lower right.
    frame::gem(p, QPointF(220, type == "ceiling" ? 226 : 36), 12, rarity);
    return img;
}

// Shares the tile with paintTrap but stands for a whole type, so the band's colour replaces the
// rarity on the rim and there is no gem.
QImage paintTrapType(const QString& type)
{
    QImage img = blankImage(kIcon, kIcon);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor band = trapTypeColour(type);
    const QRectF free = trapTile(p, type, band);
    const QString glyph = type == "wall" ? "wall" : type == "ceiling" ? "icicles" : "spikes";
    frame::glyph(p, img.size(), free.adjusted(10, 10, -10, -10), glyph, band.lighter(115), tone::white);
    return img;
}

QImage paintMonster(const Item& item, const Palette& palette)
{
    // One seed, taken from the name, serves both the skin and the creature. An extra draw before
    // the figure is painted would change the shape of the monsters.
    Seed seed(item.name);
    QImage img = blankImage(kIcon, kIcon);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor threat = palette.rarity(item.hint("rarity"));
    // Murky skin tones, shifted per monster so neighbours in a list differ.
    static const QColor skins[] = { QColor("#6b8f4e"), QColor("#7a5c8f"), QColor("#8f6a4e"), QColor("#4e7a8f"),
        QColor("#8f4e5c"), QColor("#6e6e5a") };
    // The argument has to match the number of skins above.
    QColor skin = skins[seed.pick(6)];
    // The themed colours replace the pick only after it was made, so the seed has advanced equally
    // for every monster. The words are matched with their capitals, and a name that fits both
    // lines ends up with the second colour.
    if (item.name.contains("Ember") || item.name.contains("Ash")) skin = QColor("#a8502e");
    if (item.name.contains("Tide") || item.name.contains("Brine")) skin = QColor("#3e7f8a");
    frame::card(p, kTile, 30, mix(theme::background, threat, 0.30), theme::background, threat, 7);
    QPainterPath inside;
    inside.addRoundedRect(kTile.adjusted(7, 7, -7, -7), 23, 23);
    frame::pattern(p, inside, frame::Pattern::Rings, withAlpha(threat, 26), 22);
    frame::glow(p, QPointF(128, 136), 120, threat);
    // The creature continues the seed begun above, which is why the lambda captures it by
    // reference.
    frame::withShadow(
        p, img.size(), QRectF(30, 30, 196, 196), [&](Pen& pen) { figure::creature(pen, seed, item.name); }, skin,
        threat.lighter(150));
    frame::gem(p, QPointF(220, 36), 12, threat);
    return img;
}

QImage paintPvpItem(const Item& item, const Palette& palette)
{
    QImage img = blankImage(kIcon, kIcon);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor rarity = visible(palette.rarity(item.hint("rarity")));
    // Rarity shows in the ground itself, fading from 70% to 20% of its colour, and this tile has
    // no gem.
    frame::card(
        p, kTile, 30, mix(theme::background, rarity, 0.7), mix(theme::background, rarity, 0.2), rarity.lighter(125), 6);
    QPainterPath inside;
    // Matches the 6 wide rim of this card, with the radius cut from 30 to 24, so the pattern stays
    // off the rim.
    inside.addRoundedRect(kTile.adjusted(6, 6, -6, -6), 24, 24);
    frame::pattern(p, inside, frame::Pattern::Diamonds, withAlpha(rarity.lighter(160), 30), 28);
    frame::glow(p, QPointF(128, 120), 110, rarity.lighter(150));
    // Items with no matching word are drawn as a crate.
    static const Motif fallback { "", "crate", tone::wood, tone::steel };
    const Motif& m = motifFor(pvpItemMotifs(), item.name, fallback);
    frame::glyph(p, img.size(), QRectF(40, 36, 176, 176), m.glyph, m.main, m.accent);
    return img;
}

} // namespace artgen
