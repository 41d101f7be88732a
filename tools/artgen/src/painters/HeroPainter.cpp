// Hero portrait cards and the neutral placeholders.
#include "glyphs/Figures.h"
#include "glyphs/Glyphs.h"
#include "painters/Frames.h"
#include "painters/Painters.h"

namespace artgen {

namespace {

    // Takes the place of both class tint and rarity colour in the placeholders, so they read as
    // neutral beside the real cards.
    const QColor kGrey(0x8a, 0x90, 0x9c);

    /// The portrait card shared by heroes and the hero placeholder: a tinted card, a watermark
    /// glyph, a silhouette bust and a name plate.
    void portrait(QPainter& p, const QColor& tint, const QColor& rim, const QString& watermark, Seed& seed,
        int headgear, const QColor& eyes)
    {
        // All positions in this function are for a 256 by 320 picture, which leaves 4 pixels free
        // around the card. They are not derived from kPortraitSize, so changing that constant does
        // not move them.
        const QRectF cardRect(4, 4, 248, 312);
        frame::card(p, cardRect, 26, mix(theme::background, tint, 0.55), mix(theme::background, tint, 0.10), rim, 7);
        QPainterPath inside;
        // Inset by 8 to clear the 7-pixel rim, so the pattern does not tint it.
        inside.addRoundedRect(cardRect.adjusted(8, 8, -8, -8), 20, 20);
        frame::pattern(p, inside, frame::patternFor(seed), withAlpha(tint.lighter(150), 26), 26, seed.range(-30, 30));

        // Watermark: the class glyph, large and faint, behind the figure.
        {
            // Drawn on its own layer so the opacity applies to the finished glyph once; painted
            // directly, overlapping shapes would show through each other.
            QImage mark = blankImage(256, 320);
            QPainter mp(&mark);
            mp.setRenderHint(QPainter::Antialiasing);
            Glyphs::all().draw(mp, QRectF(38, 30, 180, 180), watermark, tint.lighter(130), tint.lighter(160), 0);
            mp.end();
            p.setOpacity(0.16);
            p.drawImage(0, 0, mark);
            // Painter opacity stays in force until changed, so without this the glow and the
            // figure would be faint too.
            p.setOpacity(1);
        }
        frame::glow(p, QPointF(128, 150), 110, tint.lighter(140));

        // The figure: a dark, tinted silhouette with a light rim and glowing eyes.
        frame::withShadow(
            p, QSize(256, 320), QRectF(28, 52, 200, 200),
            [&](Pen& pen) {
                const QColor body = mix(theme::ink, tint, 0.45);
                // Both pen fields are set before the first shape is drawn. The outline set here
                // replaces the one withShadow has already put on the pen, so the two 2.2 values
                // should change together.
                pen.dark = tint.lighter(150);
                pen.outline = 2.2;
                pen.body(figure::bust(50, 40, 16), body);
                figure::headgear(pen, headgear, 50, 40, 16, mix(theme::ink, tint, 0.6));
                // The eyes come last to lie over the face and headgear. They sit 6 units either
                // side of the head's centre at 50; at 2 pixels per unit that puts them at x = 116
                // and 140 in the picture.
                pen.flat(shape::ellipse(44, 42, 3.2, 1.6), eyes);
                pen.flat(shape::ellipse(56, 42, 3.2, 1.6), eyes);
            },
            tint, tint, 2.2);
    }

    // Has to follow portrait: the plate starts at y = 236, while the figure's box runs down to
    // 252, so it covers the lower edge of the bust. The text is centred on the plate and limited
    // to 190 of its 220 pixels, leaving room for the outline.
    void namePlate(QPainter& p, const QString& text, const QColor& tint)
    {
        QPainterPath plate;
        plate.addRoundedRect(QRectF(18, 236, 220, 66), 16, 16);
        p.fillPath(plate, withAlpha(theme::ink, 215));
        p.strokePath(plate, QPen(withAlpha(tint, 200), 3));
        frame::lettering(p, text, 50, QPointF(128, 269), 190, theme::text, 6);
    }

} // namespace

QImage paintHero(const Item& item, const Palette& palette)
{
    // Seeded by the name alone, so a change of rarity or class leaves the seed as it was.
    Seed seed(item.name);
    const QString cls = item.kind;
    const QColor tint = Palette::heroClass(cls);
    const QColor rarity = palette.rarity(item.hint("rarity"));
    QImage img = blankImage(kPortraitSize.width(), kPortraitSize.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The headgear is picked while the arguments are evaluated, before portrait draws on the same
    // seed. Moving the pick would change existing pictures.
    portrait(p, tint, rarity, classGlyph(cls), seed, seed.pick(figure::kHeadgearCount), rarity.lighter(130));
    namePlate(p, initialsOf(item.name), tint);

    // Class badge in the top left, rarity gem in the top right.
    frame::badge(p, QPointF(44, 44), 28, tint, tint, 5);
    // Shares its centre (44, 44) with the badge and must be drawn after it. At 0.4 pixels per unit
    // the outline of 6 is 2.4 pixels wide.
    frame::glyph(p, img.size(), QRectF(24, 24, 40, 40), classGlyph(cls), QColor(240, 244, 250), tint.lighter(120), 6);
    frame::gem(p, QPointF(214, 40), 14, rarity);
    return img;
}

// The folder is tested first, so a file in the heroes folder gets a portrait whatever its name.
// Elsewhere "loading" and "unknown" have their own drawings and other names share the N/A card.
// Only the portrait uses the seed.
QImage paintPlaceholder(const Item& item)
{
    Seed seed(item.folder + item.name);
    if (item.folder == "Images/Heroes/") {
        QImage img = blankImage(kPortraitSize.width(), kPortraitSize.height());
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        portrait(p, kGrey, kGrey.darker(120), "question", seed, 0, kGrey.lighter(140));
        namePlate(p, "N/A", kGrey);
        return img;
    }
    QImage img = blankImage(kIcon, kIcon);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (item.name == "loading") {
        frame::glyph(p, img.size(), QRectF(28, 28, 200, 200), "loading-ring", kGrey, kGrey.lighter(150), 0);
        return img;
    }
    if (item.name == "unknown") {
        frame::badge(p, QPointF(128, 128), 112, kGrey, kGrey, 12);
        frame::lettering(p, "?", 150, QPointF(128, 132), 180, kGrey.lighter(150), 10);
        return img;
    }
    // "NA" and any other neutral stand-in.
    const QRectF r(12, 12, 232, 232);
    frame::card(p, r, 34, mix(theme::raised, kGrey, 0.25), mix(theme::background, kGrey, 0.15), kGrey, 8);
    QPainterPath inside;
    inside.addRoundedRect(r.adjusted(10, 10, -10, -10), 26, 26);
    // Pattern and angle are fixed here rather than seeded, so each name that ends up here gives
    // the same picture.
    frame::pattern(p, inside, frame::Pattern::Stripes, withAlpha(kGrey, 30), 24, 45);
    frame::lettering(p, "N/A", 92, QPointF(128, 128), 190, kGrey.lighter(150), 8);
    return img;
}

} // namespace artgen
