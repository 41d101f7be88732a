#pragma once

#include "Catalogue.h"
#include "Palette.h"

#include <QImage>

namespace artgen {

/// Sizes of the pictures.
inline constexpr int kIcon = 256;
inline constexpr QSize kIconSize { kIcon, kIcon };
inline constexpr QSize kPortraitSize { 256, 320 };
inline constexpr QSize kRarityCardSize { 256, 384 };
/// How much larger than a card the high-resolution cosmetic pictures are (1024 x 1024).
inline constexpr int kHighResScale = 4;

/// Draws the picture of one catalogue item, choosing the look from its folder and kind.
QImage paintItem(const Item& item, const Palette& palette);

// One function per visual family; each draws every member of its family alike.
QImage paintHero(const Item& item, const Palette& palette);
QImage paintPlaceholder(const Item& item);
QImage paintTrap(const Item& item, const Palette& palette);
QImage paintTrapType(const QString& type);
QImage paintMonster(const Item& item, const Palette& palette);
QImage paintPvpItem(const Item& item, const Palette& palette);
QImage paintResource(const Item& item, const Palette& palette);
QImage paintMission(const Item& item);
QImage paintPerk(const Item& item);
QImage paintJob(const Item& item);
QImage paintDefender(const Item& item);
QImage paintPersonality(const Item& item);
QImage paintContact(const Item& item);
QImage paintReward(const Item& item, const Palette& palette);
QImage paintHeroClass(const QString& cls);
QImage paintMapMarker(const Item& item);
QImage paintRarityCard(const Item& item, const Palette& palette);
QImage paintCosmetic(const Item& item, const Palette& palette);
QImage paintBattlePass(const Item& item, const Palette& palette);
QImage paintPvpWeapon(const Item& item);
QImage paintItemType(const Item& item);
QImage paintAmmo(const Item& item);
QImage paintMenu(const Item& item);
/// The island map (2048 x 2048) from the layout in the item's hints.
QImage paintIslandMap(const Item& item);
/// A battle-pass section's guide: the island with the section's challenge spots and its list.
QImage paintGuide(const Item& item, const Palette& palette);
/// A news video's thumbnail (320 x 180).
QImage paintVideoThumbnail(const Item& item);

/// The class glyph of a hero class: a star for soldiers, a gear for constructors, a shuriken for
/// ninjas and a compass for outlanders.
QString classGlyph(const QString& cls);

} // namespace artgen
