// Pictures that explain rather than decorate: the battle-pass section guides (where on the
// island each challenge happens) and the thumbnails of the news videos.
#include "Canvas.h"
#include "Seed.h"
#include "glyphs/Glyphs.h"
#include "painters/Frames.h"
#include "painters/IslandShapes.h"
#include "painters/Painters.h"

#include <QJsonArray>
#include <QJsonObject>

namespace artgen {

namespace {

    constexpr int kGuideWidth = 1280;
    constexpr int kGuideHeight = 720;
    constexpr QSize kThumbSize { 320, 180 };

    void fill(QPainter& p, const QPainterPath& path, const QColor& c)
    {
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(path);
    }

    /// A line of text as a path, its left end at `left` and centred on `midY`. Laid out at a
    /// large size and scaled like every other lettering, so no glyph cache state leaks into it.
    QPainterPath leftText(const QString& text, qreal px, qreal left, qreal midY)
    {
        QPainterPath raw;
        raw.addText(0, 0, displayFont(200), text);
        const qreal scale = px / 200.0;
        QTransform t;
        t.translate(left, midY);
        t.scale(scale, scale);
        t.translate(0, 70);
        return t.map(raw);
    }

    qreal textWidth(const QString& text, qreal px)
    {
        QPainterPath raw;
        raw.addText(0, 0, displayFont(200), text);
        return raw.boundingRect().width() * px / 200.0;
    }

    /// Wraps `text` into lines of at most `width` pixels at `px`.
    QStringList wrap(const QString& text, qreal px, qreal width)
    {
        QStringList lines;
        QString line;
        for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
            const QString next = line.isEmpty() ? word : line + ' ' + word;
            if (textWidth(next, px) > width && !line.isEmpty()) {
                lines << line;
                line = word;
            } else {
                line = next;
            }
        }
        if (!line.isEmpty()) lines << line;
        return lines;
    }

    void numberDisc(QPainter& p, QPointF c, qreal r, int n, const QColor& ring)
    {
        fill(p, shape::circle(c.x(), c.y() + 3, r), withAlpha(theme::ink, 160));
        fill(p, shape::circle(c.x(), c.y(), r), ring);
        fill(p, shape::circle(c.x(), c.y(), r - 5), theme::background);
        fill(p, textPath(QString::number(n), r * 1.1, c, r * 1.4), theme::text);
    }

} // namespace

QImage paintGuide(const Item& item, const Palette& palette)
{
    QImage img(kGuideWidth, kGuideHeight, QImage::Format_ARGB32_Premultiplied);
    img.fill(theme::background);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor bp("#4f3fc0");

    // The island, small, on its sea; the numbered spots of the challenges that name a place.
    const QRectF mapBox(24, 24, kGuideHeight - 48, kGuideHeight - 48);
    fill(p, shape::rrect(mapBox.x(), mapBox.y(), mapBox.width(), mapBox.height(), 18), QColor("#1f5685"));
    QTransform t = island::mapToPicture(mapBox.width());
    t *= QTransform::fromTranslate(mapBox.x(), mapBox.y());
    const QPainterPath coast = island::smoothClosed(island::points(item.hints.value("coast").toArray(), t));
    p.setPen(QPen(QColor("#5fa6c9"), 10));
    p.setBrush(QColor("#6f9e4c"));
    p.drawPath(coast);
    for (const QJsonValue& v : item.hints.value("spots").toArray()) {
        const QJsonObject spot = v.toObject();
        const QPointF c = t.map(QPointF(spot.value("x").toDouble(), spot.value("y").toDouble()));
        numberDisc(p, c, 22, spot.value("n").toInt(), theme::accent);
    }

    // The checklist beside it.
    const qreal left = mapBox.right() + 40;
    const qreal width = kGuideWidth - left - 32;
    const QString title = item.hint("title");
    fill(p, textPath(title.toUpper(), 54, QPointF(left + width / 2, 74), width), theme::text);
    const QString season = QString("SEASON %1 GUIDE").arg(item.hints.value("season").toInt());
    fill(p, textPath(season, 26, QPointF(left + width / 2, 122), width), bp.lighter(160));

    qreal y = 170;
    int n = 0;
    for (const QJsonValue& v : item.hints.value("challenges").toArray()) {
        ++n;
        const QStringList lines = wrap(v.toString(), 24, width - 64);
        if (y + 34 * lines.size() > kGuideHeight - 80) break;
        numberDisc(p, QPointF(left + 20, y + 14), 18, n, bp.lighter(140));
        for (const QString& line : lines) {
            fill(p, leftText(line, 24, left + 52, y + 14), theme::text);
            y += 32;
        }
        y += 14;
    }
    const QString reward = item.hint("reward");
    if (!reward.isEmpty()) {
        fill(p, shape::rrect(left, kGuideHeight - 74, width, 50, 12), bp);
        fill(p, textPath("REWARD: " + reward.toUpper(), 24, QPointF(left + width / 2, kGuideHeight - 49), width - 30),
            theme::accent);
    }
    Q_UNUSED(palette);
    return img;
}

QImage paintVideoThumbnail(const Item& item)
{
    // A glyph per channel, a colour per video, the title in a strip along the bottom.
    const QString channel = item.hint("channel");
    Seed seed("thumb:" + item.name);
    static const QStringList official { "play", "news", "star", "trophy", "map", "storm" };
    static const QStringList br { "crosshair", "chest", "trophy", "storm", "target", "shield" };
    static const QStringList stw { "hero", "gear", "shield", "lighthouse", "llama", "wall" };
    const QStringList& glyphs = channel == "br" ? br : channel == "stw" ? stw : official;
    const QColor base = QColor::fromHsv(seed.pick(360), 150 + seed.pick(60), 150 + seed.pick(60));

    QImage img(kThumbSize, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, kThumbSize.width(), kThumbSize.height());
    g.setColorAt(0, base);
    g.setColorAt(1, base.darker(220));
    p.fillRect(img.rect(), g);
    frame::pattern(p, shape::rrect(0, 0, kThumbSize.width(), kThumbSize.height(), 0), frame::patternFor(seed),
        withAlpha(Qt::white, 28), 26, seed.range(-30, 30));
    // A word of the title picks the glyph where one fits; otherwise the channel's set does.
    static const std::vector<std::pair<const char*, const char*>> words { { "llama", "llama" }, { "trap", "spikes" },
        { "hero", "hero" }, { "map", "map" }, { "fish", "fish" }, { "rune", "runestone" }, { "lantern", "lantern" },
        { "crater", "vortex" }, { "rifle", "crosshair" }, { "weapon", "crosshair" }, { "emote", "star" },
        { "cup", "trophy" }, { "storm", "storm" }, { "survivor", "people" }, { "book", "book" },
        { "squad", "people" } };
    QString key = glyphs[seed.pick(glyphs.size())];
    const QString title = item.hint("title").toLower();
    for (const auto& [word, glyph] : words) {
        if (title.contains(QLatin1String(word))) {
            key = QLatin1String(glyph);
            break;
        }
    }
    frame::glyph(p, img.size(), QRectF(24, 18, 112, 112), key, base.lighter(150), theme::accent, 5);
    // The play button every video thumbnail carries.
    fill(p, shape::circle(236, 70, 34), withAlpha(theme::ink, 170));
    fill(p, shape::poly({ { 224, 52 }, { 254, 70 }, { 224, 88 } }), theme::text);
    fill(p, shape::rrect(0, 132, kThumbSize.width(), 48, 0), withAlpha(theme::ink, 190));
    fill(p, textPath(item.hint("title").toUpper(), 20, QPointF(160, 156), 300), theme::text);
    return img;
}

} // namespace artgen
