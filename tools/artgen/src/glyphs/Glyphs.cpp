/*
 * Builds one shared table of drawing functions on first use and runs the one stored under a key;
 * the overload that takes a box sets up a Pen in unit coordinates and hands over to the one that
 * takes a Pen.
 */
#include "glyphs/Glyphs.h"

namespace artgen {

Glyphs::Glyphs()
{
    addNatureGlyphs(table_);
    addObjectGlyphs(table_);
    addMaterialGlyphs(table_);
    addToolGlyphs(table_);
    addPlaceGlyphs(table_);
    addFigureGlyphs(table_);
    addArmsGlyphs(table_);
    addSignGlyphs(table_);
}

const Glyphs& Glyphs::all()
{
    static const Glyphs glyphs;
    return glyphs;
}

void Glyphs::draw(
    QPainter& p, const QRectF& box, const QString& key, const QColor& main, const QColor& accent, qreal outline) const
{
    // Saved and restored so that the caller's painter keeps its own transform and pens.
    p.save();
    enterBox(p, box);
    Pen pen(p, main, accent);
    pen.outline = outline;
    draw(pen, key);
    p.restore();
}

void Glyphs::draw(Pen& pen, const QString& key) const
{
    const auto it = table_.find(key);
    if (it != table_.end()) {
        it->second(pen);
        return;
    }
    qWarning("artgen: no glyph named %s", qPrintable(key));
    // A fixed magenta ignores the pen's colours, so the placeholder stands out in any palette.
    pen.body(textPath("?", 80, QPointF(50, 50), 80), QColor(255, 0, 255));
}

} // namespace artgen
