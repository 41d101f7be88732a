#pragma once

#include <QString>

namespace lantern {

/// The bundled display face. A font file can declare several family names (a typographic one and
/// the one that carries its width); the face is asked for by the declared family under which the
/// system finds this very file, so a system font of a similar name never stands in for it.
class DisplayFont {
public:
    /// Where the face is shipped.
    static constexpr const char* kResource = ":/Fonts/DisplayFont.ttf";

    /// Loads the face from `path` into the application's fonts and returns the family to ask for
    /// (bold, the face's own weight); empty when the file is missing or no font.
    [[nodiscard]] static QString load(const QString& path = QString::fromLatin1(kResource));
};

} // namespace lantern
