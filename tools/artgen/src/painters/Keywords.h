#pragma once

#include <QColor>
#include <QString>
#include <vector>

namespace artgen {

/// A pictogram chosen by a word in a picture's name, with the colours it is drawn in.
struct Motif {
    QString word; ///< matched as a substring of the lower-case name
    QString glyph;
    QColor main;
    QColor accent;
};

/// The first motif whose word occurs in `name`, or `fallback`.
const Motif& motifFor(const std::vector<Motif>& table, const QString& name, const Motif& fallback);

/// Material colours used across the motif tables.
namespace tone {
    inline const QColor steel { 0xb4, 0xbe, 0xd0 };
    inline const QColor iron { 0x6e, 0x78, 0x8c };
    inline const QColor wood { 0x9a, 0x66, 0x3c };
    inline const QColor rope { 0xc8, 0xb0, 0x80 };
    inline const QColor fire { 0xf2, 0x6a, 0x1b };
    inline const QColor flame { 0xff, 0xd0, 0x4a };
    inline const QColor ice { 0x9a, 0xdc, 0xf8 };
    inline const QColor water { 0x2e, 0x8c, 0xe6 };
    inline const QColor storm { 0x8e, 0x54, 0xe0 };
    inline const QColor spark { 0x5c, 0xf0, 0xff };
    inline const QColor bolt { 0xff, 0xe0, 0x4a };
    inline const QColor leaf { 0x5e, 0xc4, 0x4a };
    inline const QColor heal { 0x4c, 0xe0, 0x8a };
    inline const QColor gas { 0x9c, 0xd8, 0x4c };
    inline const QColor tar { 0x4a, 0x36, 0x2a };
    inline const QColor gold { 0xf2, 0xc2, 0x3d };
    inline const QColor bone { 0xec, 0xe2, 0xc8 };
    inline const QColor white { 0xf0, 0xf4, 0xfa };
    inline const QColor blood { 0xd8, 0x3a, 0x3a };
    inline const QColor pink { 0xe8, 0x5a, 0xb4 };
} // namespace tone

} // namespace artgen
