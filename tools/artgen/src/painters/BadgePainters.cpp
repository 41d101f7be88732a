// Badges: mission families, perks and abilities, survivor jobs, defenders, personalities and the
// contact and app buttons.
#include "glyphs/Figures.h"
#include "glyphs/Glyphs.h"
#include "painters/Frames.h"
#include "painters/Keywords.h"
#include "painters/Painters.h"

namespace artgen {

namespace {

    using namespace tone;

    // The painters in this file place their shapes by hand on a square of 256 units, and this is
    // its middle.
    const QPointF kCentre(128, 128);

    QImage canvas()
    {
        return blankImage(kIcon, kIcon);
    }

    // Each row holds the word to look for, the glyph, the main colour and the accent. Row order
    // matters when a name holds two of the words: one with both "storm" and "lightning" gets the
    // storm glyph. The table is static, so the reference that paintMission keeps into it stays
    // valid.
    const std::vector<Motif>& missionMotifs()
    {
        static const std::vector<Motif> table {
            { "chart", "map", QColor("#2fb4c9"), fire },
            { "hollows", "cave", QColor("#8a7a5a"), flame },
            { "ember", "flame", QColor("#f26a1b"), flame },
            { "caravan", "wagon", QColor("#c08a4a"), flame },
            { "storm", "storm", QColor("#8e54e0"), bolt },
            { "beacon", "beacon", QColor("#e0a030"), flame },
            { "colossus", "crosshair", QColor("#d83a3a"), white },
            { "wardstone", "runestone", QColor("#6a8ab0"), spark },
            { "lighthouse", "lighthouse", QColor("#3f9be0"), flame },
            { "lanternkeeper", "lifebuoy", QColor("#e85a5a"), white },
            { "data", "disc", QColor("#4ad6a6"), white },
            { "lightning", "bolt", QColor("#f2c23d"), white },
            { "rift", "vortex", QColor("#b04ae0"), spark },
        };
        return table;
    }

    // Only the word and the glyph of these rows are used: paintPerk takes its colours from the
    // hero class or the team accent, which is why each row just says white. A name such as
    // "keen-edge" gets the sword, because "edge" stands above "keen". "grenad" is cut short so
    // that it fits both "grenade" and "grenadier".
    const std::vector<Motif>& perkMotifs()
    {
        // Ordered: the first word found in the name decides, so specific words come first.
        static const std::vector<Motif> table {
            { "scarecrow", "scarecrow", white, white },
            { "grenad", "grenade", white, white },
            { "frag", "grenade", white, white },
            { "shockwave", "boot", white, white },
            { "bootquake", "boot", white, white },
            { "kick", "boot", white, white },
            { "quakehammer", "hammer", white, white },
            { "builder", "hammer", white, white },
            { "heavy-hitter", "hammer", white, white },
            { "bulwark", "shield", white, white },
            { "smoke", "smoke", white, white },
            { "cinder", "flame", white, white },
            { "close-quarters", "shell", white, white },
            { "moon", "moon", white, white },
            { "crescent", "moon", white, white },
            { "leap", "arrows-up", white, white },
            { "bounce", "arrows-up", white, white },
            { "edge", "sword", white, white },
            { "blade", "sword", white, white },
            { "turret", "turret", white, white },
            { "endless-belt", "bullets-light", white, white },
            { "suppressing", "bullets-light", white, white },
            { "fire-discipline", "crosshair", white, white },
            { "headhunter", "crosshair", white, white },
            { "steady", "crosshair", white, white },
            { "flare", "sparkle", white, white },
            { "gearhead", "gear", white, white },
            { "overclock", "gear", white, white },
            { "blink", "swirl", white, white },
            { "phase", "swirl", white, white },
            { "ghost", "swirl", white, white },
            { "mist", "swirl", white, white },
            { "veil", "swirl", white, white },
            { "grapple", "anchor", white, white },
            { "anchor", "anchor", white, white },
            { "resolve", "shield", white, white },
            { "keen", "eye", white, white },
            { "lantern", "lantern", white, white },
            { "chain", "chain", white, white },
            { "loot", "chest", white, white },
            { "treasure", "chest", white, white },
            { "pathfinder", "compass", white, white },
            { "pylon", "pylon", white, white },
            { "ward", "pylon", white, white },
            { "mortar", "mortar", white, white },
            { "rally", "horn", white, white },
            { "war-cry", "horn", white, white },
            { "rampart", "wall", white, white },
            { "reinforced", "wall", white, white },
            { "fortress", "wall", white, white },
            { "reaper", "scythe", white, white },
            { "rockbreaker", "pickaxe", white, white },
            { "salvage", "gizmo", white, white },
            { "scavenger", "gizmo", white, white },
            { "scrap", "gizmo", white, white },
            { "stars", "shuriken", white, white },
            { "shadow-volley", "shuriken", white, white },
            { "shard", "shard", white, white },
            { "scanner", "scanner", white, white },
            { "sidearm", "pistol", white, white },
            { "silent", "footprints", white, white },
            { "sling", "bomb", white, white },
            { "stone", "shield", white, white },
            { "unbroken", "shield", white, white },
            { "recovery", "heart", white, white },
            { "hearth", "house", white, white },
            { "thunder", "bolt", white, white },
            { "rapid", "bolt", white, white },
            { "tide", "wave", white, white },
            { "undertow", "wave", white, white },
            { "veteran", "medal", white, white },
            { "night", "moon", white, white },
            { "stormcaller", "storm", white, white },
            { "nose", "chest", white, white },
            { "plasma", "bolt", white, white },
        };
        return table;
    }

    // The "cls" hint wins and is returned as written. Otherwise the first word of the category is
    // taken in lower case, so "Ranger Weapon" gives "ranger". With neither hint the result is
    // empty, and paintPerk passes that on to the colour and glyph lookups.
    QString perkClass(const Item& item)
    {
        const QString cls = item.hint("cls");
        if (!cls.isEmpty()) return cls;
        return item.hint("category").section(' ', 0, 0).toLower();
    }

    // Shared by missions, jobs, defenders, personalities and round contact buttons, so that their
    // badges have one size. Perks draw outlines of their own instead.
    void circleBadge(QPainter& p, const QColor& ring, qreal ringWidth = 14)
    {
        frame::badge(p, kCentre, 118, ring, ring, ringWidth);
    }

    /// A contact button wider than high: the contact's badge at the left of a banner in its colour,
    /// its title beside it.
    QImage contactBanner(const Item& item, const Motif& m, int width, int height)
    {
        QImage img = blankImage(width, height);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // Everything below is derived from this rectangle, so the layout follows the requested
        // size. For 600 by 136 it is 584 by 120, starting at 8, 8.
        const QRectF r(8, 8, width - 16, height - 16);
        frame::card(p, r, r.height() / 2, m.main.lighter(110), m.main.darker(160), m.main.lighter(140), 4);
        // Has the same rounding as the card, half the height, which keeps the chevrons inside its
        // semicircular ends.
        QPainterPath inside;
        inside.addRoundedRect(r, r.height() / 2, r.height() / 2);
        frame::pattern(p, inside, frame::Pattern::Chevrons, withAlpha(QColor(255, 255, 255), 30), 28);
        // Leaves 14 units between the badge and the card's edge. With a card height of 120 the
        // radius is 46 and the centre lies at x 68, in the middle of the rounded left end.
        const qreal radius = r.height() / 2 - 14;
        const QPointF centre(r.left() + r.height() / 2, r.center().y());
        frame::badge(p, centre, radius, m.main.lighter(120), m.main, 8);
        // Half a side is 0.7 of the radius, which puts the corners at about 0.99 of it, so the
        // whole glyph box fits inside the round badge.
        const QRectF box(centre.x() - radius * 0.7, centre.y() - radius * 0.7, radius * 1.4, radius * 1.4);
        frame::glyph(p, img.size(), box, m.glyph, m.main.lighter(120), m.accent);
        const QString title = item.hint("title").isEmpty() ? item.name : item.hint("title");
        // The title gets the space from 24 units right of the badge to 24 units before the card's
        // right edge. At 600 by 136 that is x 138 to 568, so the text is centred on 353 with 430
        // units of room.
        const qreal textLeft = centre.x() + radius + 24;
        frame::lettering(p, title.toUpper(), r.height() * 0.42,
            QPointF((textLeft + r.right() - 24) / 2, r.center().y()), r.right() - 24 - textLeft, tone::white, 8);
        return img;
    }

} // namespace

// The group version shares the motif with the plain one and differs in its thinner outer ring, a
// second ring, a raised glyph and a pill with three people at the bottom.
QImage paintMission(const Item& item)
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The whole row is used when no word matches the name, so an unknown mission gets a grey flag.
    static const Motif fallback { "", "flag", QColor("#8c9499"), white };
    const Motif& m = motifFor(missionMotifs(), item.name, fallback);
    const bool group = item.hints.value("group").toBool();
    circleBadge(p, m.main, group ? 10 : 14);
    if (group) // a second, golden ring marks the group version
        p.strokePath(shape::circle(128, 128, 100), QPen(theme::accent, 4));
    // A radius of 96 stays clear of the golden ring, whose stroke of 4 around radius 100 starts at
    // 98.
    frame::pattern(p, shape::circle(128, 128, 96), frame::Pattern::Rings, withAlpha(m.main, 30), 18);
    // The group glyph sits 10 units higher and ends at y 182, just above the pill that starts at
    // 188. The plain one may reach down to 192.
    frame::glyph(p, img.size(), QRectF(62, group ? 50 : 60, 132, 132), m.glyph, m.main.lighter(110), m.accent);
    if (group) {
        QPainterPath pill;
        pill.addRoundedRect(QRectF(84, 188, 88, 34), 17, 17);
        p.fillPath(pill, theme::ink);
        p.strokePath(pill, QPen(theme::accent, 4));
        // The boxes start at x 93, 117 and 141, and the last ends at 163, so the row is centred on
        // 128 like the pill behind it.
        for (int i = 0; i < 3; ++i)
            frame::glyph(p, img.size(), QRectF(93 + i * 24, 191, 22, 28), "person", theme::accent, theme::accent, 6);
    }
    return img;
}

// The outline tells the kind apart: a circle for abilities, a hexagon for class perks, a shield
// for team perks and a square standing on its corner for the rest. Colour comes from the hero
// class, the glyph from the perk's name.
QImage paintPerk(const Item& item)
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const bool team = item.kind == "team perk";
    const QColor tint = team ? theme::accent : Palette::heroClass(perkClass(item));
    QPainterPath outline;
    if (item.kind == "ability")
        outline = shape::circle(128, 128, 116);
    else if (item.kind == "class perk")
        outline = shape::regular(128, 128, 120, 6, -90);
    else if (team) {
        // Qt applies the later call first, so the 100-unit shield path is scaled and then moved.
        // Its top point 50, 0 lands on 128, 6 and its tip 50, 100 on 128, 250, which centres it on
        // the canvas.
        QTransform t;
        t.translate(8, 6);
        t.scale(2.4, 2.44);
        QPainterPath s
            = shape::path("M 50 0 C 70 8 90 10 100 10 C 100 55 85 82 50 100 C 15 82 0 55 0 10 C 10 10 30 8 50 0 Z");
        outline = t.map(s);
    } else {
        // A square of 176 units has a half diagonal of about 124.5, so even turned by 45 degrees
        // it stays within the 128 units around the centre.
        outline = shape::rotated(shape::rrect(40, 40, 176, 176, 24), 45, kCentre);
    }
    // The gradient's centre lies 32 units above the middle of the canvas, so the light seems to
    // come from above.
    QRadialGradient g(QPointF(128, 96), 150);
    g.setColorAt(0, mix(theme::raised, tint, 0.6));
    g.setColorAt(1, mix(theme::background, tint, 0.18));
    p.fillPath(outline, g);
    frame::pattern(p, outline, frame::Pattern::Chevrons, withAlpha(tint.lighter(150), 26), 26);
    // Both strokes follow the same outline, so their order matters: the ink line of 3 is drawn
    // over the coloured one of 10 and leaves 3.5 units of colour on either side.
    p.strokePath(outline, QPen(tint.lighter(120), 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(outline, QPen(theme::ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Cannot be static like the fallbacks of the other painters, because its glyph depends on the
    // class of this item. It has to outlive m, which may refer to it.
    const Motif fallback { "", classGlyph(perkClass(item)), white, white };
    const Motif& m = motifFor(perkMotifs(), item.name, fallback);
    // The shield narrows towards its tip, so its glyph box is smaller and centred at y 114 instead
    // of 128.
    const QRectF box = team ? QRectF(68, 54, 120, 120) : QRectF(64, 64, 128, 128);
    frame::glyph(p, img.size(), box, m.glyph, tone::white, tint.lighter(125));
    // Perks whose category ends in "Weapon", with that capital, carry a small gem at the lower
    // right.
    if (item.hint("category").endsWith("Weapon")) frame::gem(p, QPointF(204, 204), 14, tint.lighter(130));
    return img;
}

// A single motif supplies the ring, the glyph and its accent, so a new job needs no more than a
// row in the table.
QImage paintJob(const Item& item)
{
    // "marksm" is cut short to fit both "marksman" and "marksmen". A name without any of these
    // words gets the green person below.
    static const std::vector<Motif> table {
        { "brawler", "fist", QColor("#d8744a"), blood },
        { "doctor", "cross", QColor("#e85a5a"), white },
        { "engineer", "wrench", QColor("#e0a030"), steel },
        { "herbalist", "leaf", QColor("#7ac44a"), white },
        { "marksm", "crosshair", QColor("#3f9be0"), white },
        { "navigator", "compass", QColor("#3fc0c0"), gold },
        { "scout", "binoculars", QColor("#4ac48a"), spark },
        { "shipwright", "anchor", QColor("#4a78b8"), rope },
        { "skald", "horn", QColor("#d89a4a"), gold },
        { "smith", "anvil", QColor("#8c9499"), fire },
        { "tinker", "gear", QColor("#b08ad8"), flame },
        { "warden", "shield", QColor("#5a7ad8"), gold },
    };
    static const Motif fallback { "", "person", QColor("#5fa82b"), white };
    const Motif& m = motifFor(table, item.name, fallback);
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    circleBadge(p, m.main);
    frame::glyph(p, img.size(), QRectF(60, 58, 136, 136), m.glyph, m.main.lighter(115), m.accent);
    return img;
}

// Draws in layers from back to front: the badge, a helmeted bust, then the weapon across its
// chest. The tint is the same for each defender, so only the weapon tells them apart.
QImage paintDefender(const Item& item)
{
    static const std::vector<Motif> table {
        { "assault", "rifle", steel, QColor("#5fa82b") },
        { "harpoon", "harpoon", steel, rope },
        { "grenadier", "grenade", steel, QColor("#5fa82b") },
        { "shieldbearer", "shield", steel, gold },
        // Melee kinds before plain "melee", which draws the sword.
        { "axe", "axe", steel, gold },
        { "spear", "spear", steel, gold },
        { "scythe", "scythe", steel, gold },
        { "club", "club", steel, gold },
        { "hammer", "hammer", steel, gold },
        { "melee", "sword", steel, gold },
        { "pistol", "pistol", steel, QColor("#5fa82b") },
        { "shotgun", "pump", steel, QColor("#5fa82b") },
        { "sniper", "sniper", steel, QColor("#5fa82b") },
    };
    // A name that matches no weapon word looks the same as an assault defender.
    static const Motif fallback { "", "rifle", steel, QColor("#5fa82b") };
    const Motif& m = motifFor(table, item.name, fallback);
    const QColor tint("#4f9a4a");
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    circleBadge(p, tint);
    frame::withShadow(
        p, img.size(), QRectF(44, 26, 168, 168),
        [](Pen& pen) {
            // The bust and the headgear take the same 50, 38, 16. Change them together, or the
            // headgear no longer sits on the head.
            pen.body(figure::bust(50, 38, 16), pen.main);
            figure::headgear(pen, 4, 50, 38, 16, pen.main.darker(130));
        },
        tint.lighter(120), theme::accent);
    // Must come after the bust: this box starts at y 118 while the bust's box reaches down to 194,
    // and the weapon has to lie in front.
    frame::glyph(p, img.size(), QRectF(36, 118, 184, 120), m.glyph, QColor("#6a7486"), m.accent, 4);
    return img;
}

QImage paintPersonality(const Item& item)
{
    // Takes everything after the first hyphen, so "personality-bold" gives "bold". A name without
    // a hyphen gives an empty mood.
    const QString mood = item.name.section('-', 1);
    static const QHash<QString, QColor> colours { { "bold", QColor("#f2a23d") }, { "calm", QColor("#6ac4e8") },
        { "cunning", QColor("#b07ae0") }, { "devout", QColor("#f2d86a") }, { "fierce", QColor("#e8584a") },
        { "jovial", QColor("#f2c23d") }, { "stoic", QColor("#9aa4b4") }, { "wry", QColor("#6ad4a0") } };
    // Unknown and empty moods fall back to the same grey as "stoic". The mood itself is still
    // handed to figure::face unchanged.
    const QColor c = colours.value(mood, QColor("#9aa4b4"));
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    circleBadge(p, c.darker(115), 10);
    frame::withShadow(
        p, img.size(), QRectF(42, 42, 172, 172), [&mood](Pen& pen) { figure::face(pen, mood); }, c, tone::gold);
    return img;
}

// Draws one of three layouts: a rounded tile with initials for kind "app", a wide banner when the
// size hints ask for one, and otherwise a round badge.
QImage paintContact(const Item& item)
{
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (item.kind == "app") {
        const QColor c(item.hint("color"));
        // An empty or unreadable colour hint makes an invalid QColor, and the theme's accent then
        // takes its place.
        const QColor tint = c.isValid() ? c : theme::accent;
        const QRectF r(10, 10, 236, 236);
        frame::card(p, r, 56, tint.lighter(115), tint.darker(170), tint.lighter(140), 4);
        QPainterPath inside;
        inside.addRoundedRect(r, 56, 56);
        frame::pattern(p, inside, frame::Pattern::Dots, withAlpha(QColor(255, 255, 255), 40), 26);
        frame::glyph(p, img.size(), QRectF(150, 28, 72, 72), "lantern", theme::ink.lighter(250), tone::flame, 6);
        // The initials are centred 10 units left of the middle and 22 below it, which makes room
        // for the lantern in the upper right corner.
        frame::lettering(p, initialsOf(item.name), 104, QPointF(118, 150), 190, tone::white, 10);
        return img;
    }
    static const std::vector<Motif> table {
        { "chat", "bubble", QColor("#7a8cf0"), white },
        { "email", "envelope", QColor("#f2c23d"), QColor("#e85a5a") },
        { "social", "network", QColor("#2fb4e8"), white },
        { "video", "play", QColor("#e84a4a"), white },
        { "website", "globe", QColor("#4ac48a"), white },
        { "forum", "people", QColor("#e0843a"), white },
    };
    static const Motif fallback { "", "info", theme::pve, white };
    const Motif& m = motifFor(table, item.name, fallback);
    // A missing or non-numeric hint becomes 0, which leads to the round badge below.
    const int width = item.hints.value("width").toInt();
    const int height = item.hints.value("height").toInt();
    // Sizes of 600 by 136 give a banner, 256 by 256 the round badge. The second test is needed
    // because a width of 300 with no height would pass the first one and leave the banner nothing
    // to draw on.
    if (width > height && height > 0) {
        // contactBanner paints on an image of its own in the requested size, so the square canvas
        // is finished with here and dropped.
        p.end();
        return contactBanner(item, m, width, height);
    }
    circleBadge(p, m.main, 12);
    frame::glyph(p, img.size(), QRectF(60, 60, 136, 136), m.glyph, m.main, m.accent);
    return img;
}

} // namespace artgen
