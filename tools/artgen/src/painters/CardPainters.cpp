// Cards: the rarity backgrounds, the remote cosmetic pictures and the battle-pass rewards.
#include "glyphs/Figures.h"
#include "glyphs/Glyphs.h"
#include "painters/Frames.h"
#include "painters/Painters.h"

#include <QtMath>

namespace artgen {

namespace {

    /// Patterns that suit the themed rarities; the plain rarities take one by their name's seed.
    frame::Pattern rarityPattern(const QString& rarity)
    {
        static const QHash<QString, frame::Pattern> themed { { "frozen", frame::Pattern::Hexes },
            { "lava", frame::Pattern::Chevrons }, { "slurp", frame::Pattern::Dots },
            { "dark", frame::Pattern::Diamonds }, { "shadow", frame::Pattern::Stripes },
            { "star_wars", frame::Pattern::Dots }, { "icon_series", frame::Pattern::Rings },
            { "gaming_legends", frame::Pattern::Hexes }, { "marvel", frame::Pattern::Stripes },
            { "dc", frame::Pattern::Diamonds }, { "exotic", frame::Pattern::Rings }, { "common", frame::Pattern::Dots },
            { "uncommon", frame::Pattern::Diamonds }, { "rare", frame::Pattern::Hexes },
            { "epic", frame::Pattern::Chevrons }, { "legendary", frame::Pattern::Rings },
            { "mythic", frame::Pattern::Stripes } };
        if (themed.contains(rarity)) return themed.value(rarity);
        Seed seed(rarity);
        return frame::patternFor(seed);
    }

    /// A bright, saturated colour for the details of a silhouette, picked by the seed.
    QColor detailColour(Seed& seed)
    {
        QColor c;
        c.setHsvF(static_cast<float>(seed.range(0, 1)), 0.65f, 0.95f);
        return c;
    }

    /// The square card behind a cosmetic: a vertical wash of the rarity colour, with light rays on
    /// the featured pictures. Kept free of fine patterns: there are hundreds of these pictures and
    /// flat areas keep each file a few kilobytes.
    void cosmeticCard(QPainter& p, const QColor& c, bool rays)
    {
        const QRectF r(2, 2, 252, 252);
        QPainterPath area;
        area.addRoundedRect(r, 22, 22);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, c.lighter(130));
        g.setColorAt(1, c.darker(220));
        p.fillPath(area, g);
        if (rays) {
            p.save();
            p.setClipPath(area);
            for (int i = 0; i < 16; i += 2) {
                QPainterPath ray;
                ray.moveTo(128, 110);
                ray.arcTo(QRectF(-262, -280, 780, 780), i * 22.5, 22.5);
                ray.closeSubpath();
                p.fillPath(ray, QColor(255, 255, 255, 26));
            }
            p.restore();
        }
        p.strokePath(area, QPen(c.lighter(150), 4));
    }

    void silhouette(QPainter& p, QSize size, const QRectF& box, const QString& type, Seed& seed, const QColor& c)
    {
        const QColor body = mix(QColor(250, 250, 255), c, 0.28);
        const QColor accent = detailColour(seed);
        frame::withShadow(
            p, size, box, [&](Pen& pen) { figure::cosmetic(pen, type, seed); }, body, accent, 4);
    }

    void initialsStrip(QPainter& p, const QString& initials)
    {
        QPainterPath strip;
        strip.addRoundedRect(QRectF(2, 2, 252, 252), 22, 22);
        strip = strip.intersected(shape::rrect(0, 200, 256, 56, 0));
        p.fillPath(strip, withAlpha(theme::ink, 170));
        frame::lettering(p, initials, 42, QPointF(128, 228), 200, theme::text, 6);
    }

} // namespace

QImage paintRarityCard(const Item& item, const Palette& palette)
{
    const QString rarity = item.hint("rarity").toLower();
    const QColor c = visible(palette.rarity(rarity), 0.30);
    QImage img = blankImage(kRarityCardSize.width(), kRarityCardSize.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(2, 2, 252, 380);
    QPainterPath area;
    area.addRoundedRect(r, 20, 20);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, c.lighter(145));
    g.setColorAt(0.45, c);
    g.setColorAt(1, c.darker(240));
    p.fillPath(area, g);
    p.save();
    p.setClipPath(area);
    frame::glow(p, QPointF(128, 120), 200, c.lighter(170));
    p.restore();
    frame::pattern(p, area, rarityPattern(rarity), withAlpha(c.lighter(180), 34), 30, 30);
    p.strokePath(area, QPen(c.lighter(160), 5));
    QPainterPath inner;
    inner.addRoundedRect(r.adjusted(9, 9, -9, -9), 14, 14);
    p.strokePath(inner, QPen(QColor(255, 255, 255, 45), 2));
    return img;
}

QImage paintCosmetic(const Item& item, const Palette& palette)
{
    const QString id = item.hint("id").isEmpty() ? item.name : item.hint("id");
    const QString variant = item.hint("variant");
    const QString type = item.hint("type");
    const QColor c = visible(palette.rarity(item.hint("rarity")), 0.30);
    // The render and the featured picture are what the detail dialog shows large, so they are
    // drawn at four times the card's resolution; the layout stays in card units.
    const bool featured = variant == "featured";
    const int scale = variant == "png" || featured ? kHighResScale : 1;
    QImage img = blankImage(kIcon * scale, kIcon * scale);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    // Seeded by the item, so its icon, render and featured picture show the same figure.
    Seed seed(id);
    const auto figure = [&](const QRectF& box) {
        // The shadowed layer is drawn at full resolution, outside the card-unit transform.
        p.save();
        p.resetTransform();
        silhouette(p, img.size(), QRectF(box.x() * scale, box.y() * scale, box.width() * scale, box.height() * scale),
            type, seed, c);
        p.restore();
    };
    if (variant == "png") {
        figure(QRectF(16, 16, 224, 224));
        return img;
    }
    cosmeticCard(p, c, featured);
    figure(featured ? QRectF(28, 8, 200, 200) : QRectF(40, 16, 176, 176));
    initialsStrip(p, featured ? item.name : initialsOf(item.name));
    return img;
}

QImage paintBattlePass(const Item& item, const Palette& palette)
{
    const QString type = item.hint("type");
    const QColor c("#4f3fc0");
    QImage img = blankImage(kIcon, kIcon);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    Seed seed(item.name);
    cosmeticCard(p, c, true);
    silhouette(p, img.size(), QRectF(40, 16, 176, 176), type, seed, c);
    // The words after "bp_<type>_" name the reward itself.
    const QString words = item.name.section('_', 2);
    initialsStrip(p, initialsOf(words.isEmpty() ? item.name : words));
    frame::gem(p, QPointF(226, 30), 13, theme::accent);
    return img;
}

} // namespace artgen
