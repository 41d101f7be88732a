/*
 * Builds vector shapes as painter paths, paints them with rims, gradients and highlights, and lays
 * finished images down over a blurred shadow. The shape functions return geometry only; a Pen
 * draws such paths on its painter at once, so the order of its calls is the stacking order. Text
 * takes the same route: loadDisplayFont() sets the shared font family and has to succeed before
 * textPath() can use it for outlines. enterBox() lets drawing code work on a 100 by 100 grid
 * whatever the size of the target box.
 */
#include "Canvas.h"

#include <QFontDatabase>
#include <QRegularExpression>
#include <QStringList>
#include <QtMath>
#include <vector>

namespace artgen {
namespace shape {

    // Reads absolute coordinates separated by spaces, with a letter before each command's numbers.
    // Letters are not carried over: in "M 0 0 L 10 0 20 0" the token 20 is taken as a command and
    // ends the reading.
    QPainterPath path(const char* outline)
    {
        const QStringList tokens = QString::fromLatin1(outline).split(' ', Qt::SkipEmptyParts);
        QPainterPath p;
        int i = 0;
        // Running out of tokens gives 0 instead of reading past the end, so a cut-off "L 5" draws
        // to (5, 0).
        auto num = [&]() { return i < tokens.size() ? tokens[i++].toDouble() : 0.0; };
        while (i < tokens.size()) {
            const QString command = tokens[i++];
            if (command == "M") {
                // Separate declarations run from left to right; calling num() twice inside the
                // argument list would leave the order open.
                const qreal x = num(), y = num();
                p.moveTo(x, y);
            } else if (command == "L") {
                const qreal x = num(), y = num();
                p.lineTo(x, y);
            } else if (command == "Q") {
                const qreal cx = num(), cy = num(), x = num(), y = num();
                p.quadTo(cx, cy, x, y);
            } else if (command == "C") {
                const qreal c1x = num(), c1y = num(), c2x = num(), c2y = num(), x = num(), y = num();
                p.cubicTo(c1x, c1y, c2x, c2y, x, y);
            } else if (command == "Z") {
                p.closeSubpath();
            } else {
                // The rest of the outline is dropped, but the part built so far is still returned.
                qWarning("artgen: bad path command %s in \"%s\"", qPrintable(command), outline);
                break;
            }
        }
        return p;
    }

    QPainterPath rrect(qreal x, qreal y, qreal w, qreal h, qreal r)
    {
        QPainterPath p;
        p.addRoundedRect(QRectF(x, y, w, h), r, r);
        return p;
    }

    QPainterPath circle(qreal cx, qreal cy, qreal r)
    {
        return ellipse(cx, cy, r, r);
    }

    QPainterPath ellipse(qreal cx, qreal cy, qreal rx, qreal ry)
    {
        QPainterPath p;
        p.addEllipse(QPointF(cx, cy), rx, ry);
        return p;
    }

    QPainterPath poly(std::initializer_list<QPointF> points)
    {
        QPainterPath p;
        bool first = true;
        for (const QPointF& pt : points) {
            if (first)
                p.moveTo(pt);
            else
                p.lineTo(pt);
            first = false;
        }
        p.closeSubpath();
        return p;
    }

    namespace {
        /// A closed polygon of `count` corners around (cx, cy), the first at `rotationDeg`.
        template <typename Radius>
        QPainterPath aroundCentre(qreal cx, qreal cy, int count, qreal rotationDeg, Radius radiusOf)
        {
            QPainterPath p;
            for (int i = 0; i < count; ++i) {
                // The y axis points down, so growing angles turn clockwise and -90 puts the first
                // corner at the top.
                const qreal a = qDegreesToRadians(rotationDeg + i * 360.0 / count);
                const QPointF pt(cx + radiusOf(i) * qCos(a), cy + radiusOf(i) * qSin(a));
                if (i == 0)
                    p.moveTo(pt);
                else
                    p.lineTo(pt);
            }
            p.closeSubpath();
            return p;
        }
    } // namespace

    QPainterPath star(qreal cx, qreal cy, qreal outer, qreal inner, int points, qreal rotationDeg)
    {
        // Even corners take the outer radius and odd ones the inner: 5 points give 10 corners, 36
        // degrees apart.
        return aroundCentre(cx, cy, points * 2, rotationDeg, [&](int i) { return i % 2 == 0 ? outer : inner; });
    }

    QPainterPath regular(qreal cx, qreal cy, qreal r, int sides, qreal rotationDeg)
    {
        return aroundCentre(cx, cy, sides, rotationDeg, [r](int) { return r; });
    }

    QPainterPath gear(qreal cx, qreal cy, qreal outer, qreal inner, int teeth, qreal hole)
    {
        QPainterPath p;
        // Four corners per tooth, two on the outer radius and then two on the inner: 8 teeth give
        // 32 corners, 11.25 degrees apart.
        const int steps = teeth * 4;
        for (int i = 0; i < steps; ++i) {
            const qreal a = qDegreesToRadians(-90.0 + (i + 0.5) * 360.0 / steps);
            const qreal r = (i % 4 < 2) ? outer : inner;
            const QPointF pt(cx + r * qCos(a), cy + r * qSin(a));
            if (i == 0)
                p.moveTo(pt);
            else
                p.lineTo(pt);
        }
        p.closeSubpath();
        if (hole > 0) p.addEllipse(QPointF(cx, cy), hole, hole);
        p.setFillRule(Qt::OddEvenFill);
        return p;
    }

    QPainterPath ring(qreal cx, qreal cy, qreal outer, qreal inner)
    {
        QPainterPath p;
        p.addEllipse(QPointF(cx, cy), outer, outer);
        p.addEllipse(QPointF(cx, cy), inner, inner);
        // The odd-even rule keeps the middle open. Both circles run the same way, so the winding
        // fill set by merged() would close it.
        p.setFillRule(Qt::OddEvenFill);
        return p;
    }

    QPainterPath arc(qreal cx, qreal cy, qreal r, qreal width, qreal startDeg, qreal spanDeg)
    {
        QPainterPath centre;
        const QRectF box(cx - r, cy - r, 2 * r, 2 * r);
        // Without this move arcTo() would first draw a line from the origin. Its angles run
        // counter-clockwise from three o'clock, the opposite turn to the star and gear angles.
        centre.arcMoveTo(box, startDeg);
        centre.arcTo(box, startDeg, spanDeg);
        return stroked(centre, width);
    }

    QPainterPath rod(QPointF a, QPointF b, qreal width)
    {
        QPainterPath centre;
        centre.moveTo(a);
        centre.lineTo(b);
        return stroked(centre, width);
    }

    QPainterPath stroked(const QPainterPath& path, qreal width, Qt::PenCapStyle cap, Qt::PenJoinStyle join)
    {
        QPainterPathStroker stroker;
        stroker.setWidth(width);
        stroker.setCapStyle(cap);
        stroker.setJoinStyle(join);
        // A stroke's outline can overlap itself at joins and tight curves; merging leaves a single
        // area without inner edges for a rim to follow.
        return merged(stroker.createStroke(path));
    }

    QPainterPath bolt(qreal x, qreal y, qreal w, qreal h)
    {
        // Turns fractions of the box into coordinates: with x = 10 and w = 50, u = 0.62 lands on
        // 41.
        auto at = [&](qreal u, qreal v) { return QPointF(x + u * w, y + v * h); };
        return poly({ at(0.62, 0.0), at(0.08, 0.56), at(0.44, 0.56), at(0.30, 1.0), at(0.92, 0.40), at(0.55, 0.40),
            at(0.78, 0.0) });
    }

    QPainterPath drop(qreal cx, qreal cy, qreal r)
    {
        QPainterPath p;
        p.moveTo(cx, cy - 1.9 * r);
        p.cubicTo(cx + 0.35 * r, cy - 1.2 * r, cx + r, cy - 0.55 * r, cx + r, cy + 0.05 * r);
        // The negative span runs clockwise, from the right side through the bottom to the left,
        // where the last curve takes over.
        p.arcTo(QRectF(cx - r, cy - r, 2 * r, 2 * r), 0, -180);
        p.cubicTo(cx - r, cy - 0.55 * r, cx - 0.35 * r, cy - 1.2 * r, cx, cy - 1.9 * r);
        p.closeSubpath();
        return p;
    }

    QPainterPath heart(qreal cx, qreal cy, qreal r)
    {
        QPainterPath p;
        p.moveTo(cx, cy + r);
        p.cubicTo(cx - 1.4 * r, cy + 0.1 * r, cx - 1.1 * r, cy - 1.05 * r, cx, cy - 0.45 * r);
        p.cubicTo(cx + 1.1 * r, cy - 1.05 * r, cx + 1.4 * r, cy + 0.1 * r, cx, cy + r);
        p.closeSubpath();
        return p;
    }

    QPainterPath rotated(const QPainterPath& path, qreal deg, QPointF around)
    {
        // The last call acts first: the path moves to the origin, is turned there and moves back.
        QTransform t;
        t.translate(around.x(), around.y());
        t.rotate(deg);
        t.translate(-around.x(), -around.y());
        return t.map(path);
    }

    QPainterPath moved(const QPainterPath& path, qreal dx, qreal dy)
    {
        return path.translated(dx, dy);
    }

    QPainterPath mirrored(const QPainterPath& path, qreal axisX)
    {
        // Maps x to 2 * axisX - x and keeps y: with the axis at 50, 20 lands on 80.
        QTransform t(-1, 0, 0, 1, 2 * axisX, 0);
        return t.map(path);
    }

    QPainterPath merged(QPainterPath path)
    {
        // Has to be set before simplified(), as overlaps would become holes under the odd-even
        // rule.
        path.setFillRule(Qt::WindingFill);
        return path.simplified();
    }

} // namespace shape

Pen::Pen(QPainter& painter, QColor mainColour, QColor accentColour)
    : p(painter)
    , main(std::move(mainColour))
    , accent(std::move(accentColour))
{
}

void Pen::body(const QPainterPath& path, const QColor& fill) const
{
    // The rim is centred on the edge and goes first, so an opaque fill covers its inner half: an
    // outline of 6 shows 3 outside the shape.
    if (outline > 0) {
        QPen rim(dark, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.strokePath(path, rim);
    }
    const QRectF b = path.boundingRect();
    QLinearGradient g(b.topLeft(), b.bottomLeft());
    g.setColorAt(0, fill.lighter(122));
    g.setColorAt(1, fill.darker(122));
    p.fillPath(path, g);
}

void Pen::flat(const QPainterPath& path, const QColor& fill) const
{
    p.fillPath(path, fill);
}

void Pen::line(const QPainterPath& path, const QColor& colour, qreal width) const
{
    // The extra width is split between both sides: an outline of 2 leaves a rim of 1 along each.
    if (outline > 0) p.strokePath(path, QPen(dark, width + outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.strokePath(path, QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Pen::shine(const QPainterPath& path, int alpha) const
{
    p.fillPath(path, QColor(255, 255, 255, alpha));
}

namespace {
    QString& fontFamily()
    {
        // One family shared by loadDisplayFont() and displayFont(); it holds no name until a font
        // has been loaded.
        static QString family;
        return family;
    }
} // namespace

bool loadDisplayFont(const QString& file, QString* error)
{
    const int id = QFontDatabase::addApplicationFont(file);
    // A failed load gives a negative id. A file without a family counts as a failure too, and both
    // leave the earlier family in place.
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        *error = "cannot load the display font " + file;
        return false;
    }
    fontFamily() = families.first();
    return true;
}

QFont displayFont(qreal pixelSize)
{
    QFont f(fontFamily());
    // setPixelSize() needs a whole number above zero, so 0.3 becomes 1.
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(true);
    f.setStretch(QFont::SemiCondensed);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QPainterPath textPath(const QString& text, qreal pixelSize, QPointF center, qreal maxWidth)
{
    // Laid out at a large size and scaled down, so the outline does not depend on hinting.
    const QFont f = displayFont(200);
    QPainterPath raw;
    raw.addText(0, 0, f, text);
    const QRectF b = raw.boundingRect();
    // Blank text has no outline, and leaving here keeps a zero width out of the division below.
    if (b.isEmpty()) return {};
    // Scale by the cap height so texts with and without descenders sit alike.
    qreal scale = pixelSize / 200.0;
    // Shrinks both directions alike: a raw width of 1000 at scale 0.2 takes 200, so a maxWidth of
    // 150 lowers the scale to 0.15.
    if (b.width() * scale > maxWidth) scale = maxWidth / b.width();
    QTransform t;
    t.translate(center.x(), center.y());
    t.scale(scale, scale);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(raw);
}

QImage blankImage(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, so it has to be cleared before anything is
    // blended onto it.
    img.fill(Qt::transparent);
    return img;
}

namespace {
    // Box blur of the alpha channel, three passes: close to a gaussian and cheap.
    std::vector<int> blurAlpha(const QImage& src, int radius)
    {
        const int w = src.width(), h = src.height();
        std::vector<int> a(static_cast<size_t>(w) * h), tmp(a.size());
        for (int y = 0; y < h; ++y) {
            // Reading the rows as QRgb needs a 32-bit image, such as blankImage() makes.
            const QRgb* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
            for (int x = 0; x < w; ++x)
                a[static_cast<size_t>(y) * w + x] = qAlpha(row[x]);
        }
        if (radius <= 0) return a;
        const int span = 2 * radius + 1;
        for (int pass = 0; pass < 3; ++pass) {
            for (int y = 0; y < h; ++y) {
                int sum = 0;
                for (int x = -radius; x <= radius; ++x)
                    sum += a[static_cast<size_t>(y) * w + qBound(0, x, w - 1)];
                for (int x = 0; x < w; ++x) {
                    tmp[static_cast<size_t>(y) * w + x] = sum / span;
                    // Slides the window by one pixel, so the cost does not grow with the radius;
                    // beyond the border the edge pixel repeats. With radius 1 the row 0 90 0 0 has
                    // the sums 90 90 90 0 and becomes 30 30 30 0.
                    sum += a[static_cast<size_t>(y) * w + qMin(w - 1, x + radius + 1)]
                        - a[static_cast<size_t>(y) * w + qMax(0, x - radius)];
                }
            }
            for (int x = 0; x < w; ++x) {
                int sum = 0;
                for (int y = -radius; y <= radius; ++y)
                    sum += tmp[static_cast<size_t>(qBound(0, y, h - 1)) * w + x];
                for (int y = 0; y < h; ++y) {
                    a[static_cast<size_t>(y) * w + x] = sum / span;
                    sum += tmp[static_cast<size_t>(qMin(h - 1, y + radius + 1)) * w + x]
                        - tmp[static_cast<size_t>(qMax(0, y - radius)) * w + x];
                }
            }
        }
        return a;
    }
} // namespace

void drawWithShadow(QPainter& painter, const QImage& layer, QPointF offset, int blurRadius, int alpha)
{
    const std::vector<int> a = blurAlpha(layer, blurRadius);
    QImage shadow = blankImage(layer.width(), layer.height());
    for (int y = 0; y < shadow.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < shadow.width(); ++x) {
            const int v = a[static_cast<size_t>(y) * shadow.width() + x] * alpha / 255;
            // The image is premultiplied, so the ink has to be scaled by v; plain values would be
            // too bright in the soft edge.
            row[x] = qPremultiply(qRgba(theme::ink.red(), theme::ink.green(), theme::ink.blue(), v));
        }
    }
    // The shadow has the layer's size, so its blur ends at the layer's border: the drawing needs a
    // margin for it to fade out.
    painter.drawImage(offset, shadow);
    painter.drawImage(QPointF(0, 0), layer);
}

void enterBox(QPainter& p, const QRectF& box)
{
    // Moving before scaling keeps the offset in the old units. The transform stays changed, so the
    // caller has to save and restore the painter.
    p.translate(box.topLeft());
    p.scale(box.width() / 100.0, box.height() / 100.0);
}

QString initialsOf(const QString& name)
{
    static const QStringList skip { "hero", "perk", "teamperk", "trap", "mission", "item", "pvp", "bp", "cid", "job",
        "personality", "defender", "the", "of", "a", "an", "and", "group", "icon", "t" };
    QString spaced = name;
    // Without this "Fox's Den" would split after Fox and give FS instead of FD.
    spaced.remove('\'');
    // Split camel case ("AshWisp") and every separator into words.
    spaced.replace(QRegularExpression("([a-z])([A-Z])"), "\\1 \\2");
    const QStringList words = spaced.split(QRegularExpression("[^A-Za-z0-9]+"), Qt::SkipEmptyParts);
    QString out;
    for (const QString& w : words) {
        // SkipEmptyParts above guarantees that front() has a character. "Hero_AshWisp" becomes
        // Hero, Ash, Wisp; Hero is skipped and AW results.
        if (skip.contains(w.toLower()) || w.front().isDigit()) continue;
        out += w.front().toUpper();
        if (out.size() == 2) break;
    }
    // If all words were skipped, the first one gives two letters: "The Trap" becomes TH. A name
    // without letters or digits gives an empty result.
    if (out.isEmpty() && !words.isEmpty()) out = words.first().left(2).toUpper();
    return out;
}

} // namespace artgen
