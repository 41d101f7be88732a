#pragma once

#include "platform/Json.h"

#include <QString>
#include <map>
#include <vector>

namespace lantern {

/// A titled entry of the information, tips and monster lists; `text` may hold rich-text tags.
struct TitledText {
    QString title;
    QString text;
};
LANTERN_JSON(TitledText, title, text)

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

/// The titled texts of one list per language code ("EN", "FR", "DE", "ES", "PT-BR").
using LangTexts = std::map<QString, std::vector<TitledText>>;

} // namespace lantern
