#pragma once

#include "platform/Json.h"

#include <QString>
#include <vector>

namespace lantern {

/// A crafting resource of the resources list; `img` names a picture in "Images/Resources/".
struct Resource {
    QString name;
    QString rarity;
    QString img;
    std::vector<QString> uses;
    std::vector<QString> sources;
    std::vector<QString> tiers;
};
LANTERN_JSON(Resource, name, rarity, img, uses, sources, tiers)

/// The colour of one rarity key ("legendary", "star_wars"): an HTML colour.
struct ColorEntry {
    QString rarity;
    QString color;
};
LANTERN_JSON(ColorEntry, rarity, color)

/// A titled text with a picture.
struct ImgTitledText {
    QString title;
    QString text;
    QString img;
};
LANTERN_JSON(ImgTitledText, title, text, img)

} // namespace lantern
