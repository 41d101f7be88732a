// The shared icons: rewards and currencies, hero-class badges and map markers. Each reward is a
// free-standing object with a shadow, so it reads on any row colour.
#include "glyphs/Glyphs.h"
#include "painters/Frames.h"
#include "painters/Keywords.h"
#include "painters/Painters.h"

namespace artgen {

namespace {

    using namespace tone;

    // Leaves a margin of 22 pixels on each side of a 256 pixel icon for the glow and shadow.
    const QRectF kFull(22, 22, 212, 212);

    // One row of the reward table. Unlike a Motif, it is found by its exact name, case included.
    struct Reward {
        QString name;
        // "orb" is drawn by the function of that name below; other values are passed on to
        // frame::glyph.
        QString glyph;
        QColor main;
        QColor accent;
        QString badge; ///< a small second glyph in the lower right, or empty
        QString letters; ///< lettering over the glyph, or empty
    };

    // Built on the first call and kept. Names that differ only in case are separate designs:
    // "Heroes" is blue without a badge, "heroes" orange with a star. The PerkUp rows are reached
    // only when the part after the prefix is not a rarity, since paintReward tries that first.
    const std::vector<Reward>& rewards()
    {
        static const std::vector<Reward> table {
            { "VBucks", "vcoin", QColor("#5ab4f0"), white, "", "" },
            { "vbucks", "vcoin", QColor("#5ab4f0"), white, "", "" },
            { "Survivor", "person", QColor("#5fbf4a"), white, "", "" },
            { "Leader", "leader", QColor("#5fbf4a"), gold, "", "" },
            { "Defender", "defender", QColor("#5fbf4a"), QColor("#3f9be0"), "", "" },
            { "MiniLlama", "llama", pink, QColor("#4ad6e8"), "", "" },
            { "LlamaIcon", "llama", QColor("#9a5ae0"), gold, "sparkle", "" },
            { "Heroes", "hero", QColor("#3f9be0"), gold, "", "" },
            { "heroes", "hero", QColor("#e58a2b"), gold, "star", "" },
            { "PureDropOfRain", "drop", QColor("#4ab4f8"), white, "", "" },
            { "EyeOfTheStorm", "eye", storm, spark, "", "" },
            { "LightningInABottle", "bottle-bolt", QColor("#9adcf8"), bolt, "", "" },
            { "StormShard", "shard", QColor("#6a7af0"), QColor("#c070f0"), "", "" },
            { "PerkUp-Generic", "cycle", QColor("#c8d0de"), gold, "", "" },
            { "PerkUp-Water", "arrow-up", QColor("#3f9be0"), white, "snowflake", "" },
            { "PerkUp-Nature", "arrow-up", leaf, white, "leaf", "" },
            { "PerkUp-Fire", "arrow-up", fire, white, "flame", "" },
            { "Schematic", "blueprint", QColor("#2f6fd0"), QColor("#dfe8f8"), "", "" },
            { "HeroXP", "orb", QColor("#3f9be0"), white, "star", "XP" },
            { "SurvivorXP", "orb", QColor("#5fbf4a"), white, "person", "XP" },
            { "SchematicXP", "orb", QColor("#e58a2b"), white, "gear", "XP" },
            { "Transform", "key", gold, QColor("#3f9be0"), "cycle", "" },
            { "Gold", "bars", gold, white, "", "" },
            { "SkillPoint", "star", QColor("#5ad4f0"), white, "", "" },
            { "PeopleManual", "book", QColor("#5fbf4a"), gold, "person", "" },
            { "traps", "spikes", iron, gold, "", "" },
            { "Weapons", "sword", steel, gold, "", "" },
            { "people", "people", QColor("#5fbf4a"), white, "", "" },
            { "xpboost", "arrows-up", QColor("#4ad6e8"), gold, "", "XP" },
            { "xpboostgift", "gift", QColor("#9a5ae0"), gold, "arrows-up", "" },
            { "icon_vip", "coin", gold, white, "", "VIP" },
            { "icon_fip", "coin", QColor("#4ad6a6"), white, "", "FIP" },
            { "SupportIcon", "lifebuoy", blood, white, "", "" },
        };
        return table;
    }

    /// A glowing sphere for the experience rewards.
    void orb(Pen& pen)
    {
        // The gradient starts up and left of the sphere's centre at (50, 50), which makes the
        // light seem to come from there. The far rim lies about 59 units away, beyond the radius
        // of 52, so the lower right edge is evenly dark.
        QRadialGradient g(QPointF(40, 36), 52);
        g.setColorAt(0, pen.main.lighter(170));
        g.setColorAt(0.6, pen.main);
        g.setColorAt(1, pen.main.darker(160));
        // Stroked before the fill, which then hides the inner half of the line and leaves only its
        // outer half as a rim.
        pen.p.strokePath(shape::circle(50, 50, 42), QPen(pen.dark, pen.outline));
        pen.p.fillPath(shape::circle(50, 50, 42), g);
        pen.p.strokePath(shape::circle(50, 50, 34), QPen(withAlpha(pen.accent, 90), 3));
        pen.shine(shape::ellipse(38, 30, 12, 7), 120);
    }

    // Layers the icon from back to front: glow, glyph, lettering, badge. The colour comes from
    // `main`; r.main is not read here, so a caller has to pass it explicitly.
    void drawReward(QPainter& p, QSize size, const Reward& r, const QColor& main)
    {
        frame::glow(p, QPointF(128, 128), 120, main);
        if (r.glyph == "orb")
            frame::withShadow(p, size, kFull, orb, main, r.accent);
        else
            frame::glyph(p, size, kFull, r.glyph, main, r.accent);
        // Three letters such as "VIP" take size 62 instead of the 80 used for "XP", as they have
        // the same 150 to fit in.
        if (!r.letters.isEmpty())
            frame::lettering(p, r.letters, r.letters.size() > 2 ? 62 : 80, QPointF(128, 136), 150, tone::white, 10);
        if (!r.badge.isEmpty()) {
            // The disc of radius 46 around (196, 196) with its 5 wide rim ends at 244.5, inside
            // the 256 pixel icon. The 64 pixel glyph box shares that centre, and its corners are
            // about 45 away, so it just fits the disc.
            p.setPen(QPen(theme::ink, 5));
            p.setBrush(mix(theme::background, main, 0.5));
            p.drawEllipse(QPointF(196, 196), 46, 46);
            frame::glyph(p, size, QRectF(164, 164, 64, 64), r.badge, main.lighter(140), r.accent, 6);
        }
    }

} // namespace

// Tries three sources in turn: a rarity after a known prefix, an exact name in the table, and a
// generic gift. An item therefore gets a picture even when no design exists for it.
QImage paintReward(const Item& item, const Palette& palette)
{
    QImage img = blankImage(kIcon, kIcon);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Perk-ups and flux carry their rarity in the name.
    for (const char* prefix : { "PerkUp-", "Flux-" }) {
        // Computed before the prefix is checked, so it means something only together with the
        // startsWith test below. "PerkUp-Water" yields "water"; if the palette knows no such
        // rarity, the name falls through to its own row in the table.
        const QString rarity = item.name.mid(QString(prefix).size()).toLower();
        if (item.name.startsWith(prefix) && palette.hasRarity(rarity)) {
            const QColor c = palette.rarity(rarity);
            // Built on the spot because the colour depends on the palette: flux is a potion with a
            // sparkle badge, a perk-up a plain arrow.
            const Reward r { item.name, item.name.startsWith("Flux") ? "potion" : "arrow-up", c, white,
                item.name.startsWith("Flux") ? "sparkle" : "", "" };
            drawReward(p, img.size(), r, c);
            return img;
        }
    }
    for (const Reward& r : rewards()) {
        if (r.name == item.name) {
            drawReward(p, img.size(), r, r.main);
            return img;
        }
    }
    // Reports the gap and carries on, so one undesigned reward does not stop the run.
    qWarning("artgen: no reward design for %s, drawing a generic one", qPrintable(item.name));
    const Reward generic { item.name, "gift", QColor("#8c9499"), white, "", "" };
    drawReward(p, img.size(), generic, generic.main);
    return img;
}

// Tint and glyph are both looked up by `cls`, so a new class needs an entry in Palette::heroClass
// as well as in classGlyph.
QImage paintHeroClass(const QString& cls)
{
    QImage img = blankImage(kIcon, kIcon);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tint = Palette::heroClass(cls);
    frame::badge(p, QPointF(128, 128), 118, tint, tint, 16);
    // The 140 pixel box is centred on the badge; its corners are 99 from the centre, within the
    // radius of 118.
    frame::glyph(p, img.size(), QRectF(58, 58, 140, 140), classGlyph(cls), tone::white, tint.lighter(120));
    return img;
}

QImage paintMapMarker(const Item& item)
{
    // "chest-rare" must stay above "chest": motifFor takes the first word found in the name, and a
    // name with the longer word also contains the shorter one.
    static const std::vector<Motif> table {
        { "ammo", "crate", QColor("#8a9a4a"), gold },
        { "chest-rare", "chest", QColor("#3f9be0"), spark },
        { "chest", "chest", wood, gold },
        { "fishing", "fish", QColor("#4ab4f8"), white },
        { "rift", "portal", storm, spark },
        { "rune", "runestone", QColor("#7a8494"), spark },
        { "vending", "vending", QColor("#e85a5a"), gold },
    };
    // Returned by motifFor without a look at its word. `m` refers to this object or to a row of
    // the static table, so it stays valid while the pin is drawn.
    static const Motif fallback { "", "flag", theme::accent, white };
    const Motif& m = motifFor(table, item.name, fallback);
    QImage img = blankImage(kIcon, kIcon);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A map pin: the marker's colour, a light disc with the glyph, the point at the bottom centre.
    frame::withShadow(
        p, img.size(), QRectF(28, 8, 200, 240),
        [&m](Pen& pen) {
            // Starts at the point of the pin, climbs the left side, crosses the head and comes
            // back down the right. The negative sweep takes the arc clockwise over the top; a
            // positive one would run through the bottom of the circle.
            QPainterPath pin;
            pin.moveTo(50, 98);
            pin.cubicTo(40, 76, 12, 62, 12, 38);
            pin.arcTo(QRectF(12, 2, 76, 76), 180, -180);
            pin.cubicTo(88, 62, 60, 76, 50, 98);
            pin.closeSubpath();
            pen.body(pin, m.main);
            pen.body(shape::circle(50, 39, 29), mix(theme::background, m.main, 0.25));
        },
        m.main, m.accent, 4);
    // Placed in picture pixels, apart from the pin's own 100 unit space, so a change to the pin's
    // box or disc means moving this box too.
    frame::glyph(p, img.size(), QRectF(74, 46, 108, 108), m.glyph, m.main.lighter(115), m.accent, 6);
    return img;
}

} // namespace artgen
