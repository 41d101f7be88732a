// Free-standing icons: resources, ammunition, weapons and weapon families, and the menu tiles.
#include "glyphs/Glyphs.h"
#include "painters/Frames.h"
#include "painters/Keywords.h"
#include "painters/Painters.h"

namespace artgen {

namespace {

    using namespace tone;

    // Pairs a word in a resource name with a glyph, a main colour and an accent. The table is
    // built on the first call and lives until the program ends, so references to its rows stay
    // valid. Words may contain one another: "coil" includes "oil" and stands before it, an order
    // to keep when adding rows.
    const std::vector<Motif>& resourceMotifs()
    {
        // Shared body colour for ores that are told apart by their accent, such as copper and
        // verdigris.
        static const QColor rock(0x7a, 0x74, 0x6e);
        static const std::vector<Motif> table {
            { "copper", "ore", rock, QColor("#e58a4a") },
            { "bluesilver", "ore", rock, QColor("#8cc4ff") },
            { "skarvite", "ore", QColor("#5e5668"), QColor("#cf7aff") },
            { "verdigris", "ore", rock, QColor("#4ad6a6") },
            { "rough ore", "ore", rock, QColor("#c8c2b8") },
            { "quartz", "crystal", QColor("#e4ecff"), QColor("#b8c8e8") },
            { "frostglass", "crystal", ice, white },
            { "stormheart", "crystal", storm.lighter(115), spark },
            { "plank", "planks", wood, steel },
            { "nuts", "nutbolt", steel, iron.lighter(130) },
            { "batter", "battery", QColor("#3e4656"), gold },
            { "powercell", "powercell", spark, bolt },
            { "blast", "powder", QColor("#5c5a60"), fire },
            { "powder", "powder", QColor("#cfc6b4"), white },
            { "twine", "spool", rope, wood },
            { "tape", "tape", QColor("#a8b0bc"), white },
            { "mechanical", "parts", steel, QColor("#d09a3a") },
            { "gizmo", "gizmo", QColor("#d0a040"), spark },
            { "pearl", "pearl", QColor("#f4f0ff"), QColor("#e8a0b8") },
            { "leather", "hide", QColor("#9a6a46"), rope },
            { "bone", "bone", bone, white },
            { "resin", "drop", QColor("#b8742a"), QColor("#e0a040") },
            { "heartfire", "flame", fire, flame },
            { "coil", "coil", QColor("#e07a3a"), flame },
            { "oil", "flask", QColor("#e8a030"), iron },
            { "ember", "ember", fire, flame },
        };
        return table;
    }

    // One row of the weapon lookup. The word must be written in lower case, because it is compared
    // with a lowered category.
    struct WeaponLook {
        QString word;
        QString glyph;
    };

    // Returns the glyph of the first row whose word occurs anywhere in the category, so specific
    // words must stand above general ones. "Tactical Shotgun" meets "tactical" before "shotgun"
    // and gets its own glyph, while a plain "Shotgun" falls through to the pump one. An empty or
    // unknown category ends as a rifle.
    QString weaponGlyph(const QString& category)
    {
        static const std::vector<WeaponLook> table {
            { "assault", "rifle" },
            { "burst", "burst" },
            { "heavy sniper", "sniper" },
            { "sniper", "sniper" },
            { "hunting", "hunting" },
            { "lever", "lever" },
            { "pump", "pump" },
            { "tactical", "tactical" },
            { "shotgun", "pump" },
            { "revolver", "revolver" },
            { "pistol", "pistol" },
            { "rocket", "rocket" },
            { "explosive", "rocket" },
            { "smg", "smg" },
            { "axe", "axe" },
            { "club", "club" },
            { "hardware", "hardware" },
            { "scythe", "scythe" },
            { "spear", "spear" },
            { "sword", "sword" },
        };
        // QString::contains is case-sensitive by default, so the category is lowered once before
        // the search.
        const QString c = category.toLower();
        for (const WeaponLook& w : table) {
            if (c.contains(w.word)) return w.glyph;
        }
        return "rifle";
    }

    // The painters below place their shapes by fixed numbers around (128, 128), so a different
    // kIcon would leave them off centre.
    QImage iconCanvas()
    {
        return blankImage(kIcon, kIcon);
    }

    /// A weapon family's silhouette on a transparent icon: gunmetal with a PvP accent for the
    /// arsenal, light with a PvE accent for the weapon categories.
    QImage weaponIcon(const QString& category, const QRectF& box, const QColor& main, const QColor& accent)
    {
        QImage img = iconCanvas();
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        frame::glyph(p, img.size(), box, weaponGlyph(category), main, accent, 4);
        return img;
    }

} // namespace

// Builds the icon from back to front: gradient plate, hexagon pattern, coloured rim, ink edge,
// then the material. The rarity colours the plate, while the name alone decides the glyph and its
// colours.
QImage paintResource(const Item& item, const Palette& palette)
{
    QImage img = iconCanvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Adjusted once, before the plate, pattern and rim colours are derived from it, so they stay
    // in step.
    const QColor rarity = visible(palette.rarity(item.hint("rarity")));
    // A hexagonal plate in the rarity's colour, the material on it.
    const QPainterPath hex = shape::regular(128, 128, 118, 6, 0);
    // Centred 28 pixels above the middle of the plate, which makes the light seem to fall from
    // above.
    QRadialGradient g(QPointF(128, 100), 140);
    g.setColorAt(0, mix(theme::raised, rarity, 0.55));
    g.setColorAt(1, mix(theme::background, rarity, 0.2));
    p.fillPath(hex, g);
    frame::pattern(p, hex, frame::Pattern::Hexes, withAlpha(rarity.lighter(150), 28), 30);
    // The rim runs on a smaller hexagon so that it ends at the plate's edge. Measured to the
    // middle of a side, radius 113 gives 97.9, plus half the width is 101.9, against 102.2 for the
    // plate. The ink line drawn next covers the join.
    p.strokePath(
        shape::regular(128, 128, 113, 6, 0), QPen(rarity.lighter(115), 8, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.strokePath(hex, QPen(theme::ink, 3, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    // Has the glyph and colours of the "rough ore" row, so a resource with no matching word still
    // looks like a plain ore.
    static const Motif fallback { "", "ore", QColor(0x7a, 0x74, 0x6e), QColor("#c8c2b8") };
    const Motif& m = motifFor(resourceMotifs(), item.name, fallback);
    frame::glyph(p, img.size(), QRectF(36, 34, 184, 184), m.glyph, m.main, m.accent);
    return img;
}

// Light, medium and heavy rounds share their colours and differ only in glyph. The fallback equals
// the medium row, so an unmatched name shows medium rounds.
QImage paintAmmo(const Item& item)
{
    QImage img = iconCanvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    static const std::vector<Motif> table {
        { "energy", "energy", QColor("#3a4a6a"), spark },
        { "heavy", "bullets-heavy", gold, fire },
        { "light", "bullets-light", gold, fire },
        { "medium", "bullets-medium", gold, fire },
        { "rocket", "rocket-ammo", QColor("#6a7a5a"), blood },
        { "shell", "shell", blood, gold },
    };
    static const Motif fallback { "", "bullets-medium", gold, fire };
    const Motif& m = motifFor(table, item.name, fallback);
    // Painted first to lie behind the rounds, and tinted with the motif's accent, so shells glow
    // gold and rockets red. The radius of 118 keeps it 10 pixels from the edges.
    frame::glow(p, QPointF(128, 128), 118, m.accent);
    frame::glyph(p, img.size(), QRectF(28, 28, 200, 200), m.glyph, m.main, m.accent);
    return img;
}

// Differs from paintItemType only in box and colours; both take the silhouette from the category
// hint, so a new row in weaponGlyph changes both sets.
QImage paintPvpWeapon(const Item& item)
{
    return weaponIcon(item.hint("category"), QRectF(6, 20, 244, 244), QColor("#5c6478"), theme::pvp.lighter(115));
}

QImage paintItemType(const Item& item)
{
    return weaponIcon(item.hint("category"), QRectF(10, 14, 236, 236), QColor("#c8d0de"), theme::pve);
}

// Looks the item up by its exact name and draws one glyph, without a plate behind it. Menu entries
// that share a glyph, such as the two video tiles, are told apart by colour.
QImage paintMenu(const Item& item)
{
    struct Tile {
        QString key;
        QString glyph;
        QColor accent;
        // Rows with three values keep this default; "missions" and "research" set their own. The
        // accent comes before the main colour here, the reverse of the order frame::glyph expects,
        // so take care when adding rows.
        QColor main = theme::text;
    };
    static const std::vector<Tile> tiles {
        { "missions", "target", theme::accent, theme::pve },
        { "heroes", "hero", theme::accent },
        { "weapons", "sword", theme::pve },
        { "traps", "spikes", theme::accent },
        { "info", "info", theme::pve },
        { "tips", "bulb", theme::accent },
        { "pvptips", "bulb", theme::pvp },
        { "resources", "gem", theme::pve },
        { "settings", "gear", theme::accent },
        { "data", "database", theme::pve },
        { "cosmetics", "shirt", theme::pvp },
        { "shop", "bag", theme::accent },
        { "stats", "chart", theme::pvp },
        { "compare", "people", theme::pvp },
        { "leaderboard", "trophy", theme::accent },
        { "profile", "binoculars", theme::pve },
        { "research", "flask", theme::accent, theme::pve },
        { "map", "map", theme::pve },
        { "news", "news", theme::pve },
        { "challenges", "checklist", theme::accent },
        { "notifications", "horn", theme::accent },
        { "stwvideos", "play", theme::pve },
        { "brvideos", "play", theme::pvp },
    };
    QImage img = iconCanvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Tile& t : tiles) {
        // Whole names are compared, case included, so "tips" and "pvptips" cannot be mistaken for
        // each other whatever the row order.
        if (t.key == item.name) {
            frame::glyph(p, img.size(), QRectF(20, 18, 216, 216), t.glyph, t.main, t.accent, 6);
            return img;
        }
    }
    // A name without a row gets a question mark in the same box, so a menu entry added without a
    // tile still yields a picture and is easy to spot.
    frame::glyph(p, img.size(), QRectF(20, 18, 216, 216), "question", theme::text, theme::accent, 6);
    return img;
}

} // namespace artgen
