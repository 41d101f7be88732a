#pragma once

#include "Canvas.h"

#include <QString>
#include <functional>
#include <map>

namespace artgen {

/// A pictogram drawn with a `Pen` in the 100 x 100 unit box.
using GlyphFn = std::function<void(Pen&)>;
using GlyphTable = std::map<QString, GlyphFn>;

/// Every named pictogram. The painters pick glyphs by key; each family of glyphs registers
/// itself from its own source file.
class Glyphs {
public:
    static const Glyphs& all();

    [[nodiscard]] bool has(const QString& key) const { return table_.count(key) > 0; }
    /// Draws the glyph `key` into `box` of the painter; an unknown key draws a question mark so
    /// a typo shows on the contact sheet instead of leaving a hole.
    void draw(QPainter& p, const QRectF& box, const QString& key, const QColor& main, const QColor& accent,
        qreal outline = 5) const;
    void draw(Pen& pen, const QString& key) const;

private:
    Glyphs();
    GlyphTable table_;
};

void addNatureGlyphs(GlyphTable& t);
void addObjectGlyphs(GlyphTable& t);
void addMaterialGlyphs(GlyphTable& t);
void addToolGlyphs(GlyphTable& t);
void addPlaceGlyphs(GlyphTable& t);
void addFigureGlyphs(GlyphTable& t);
void addArmsGlyphs(GlyphTable& t);
void addSignGlyphs(GlyphTable& t);

} // namespace artgen
