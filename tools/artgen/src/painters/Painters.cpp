/*
 * Routes a catalogue item to one painter through a chain of tests in which the first match wins,
 * so the order of the lines is part of the behaviour. Special kinds come first, then the delivery
 * target, then the folder, and last the kinds that count only when no folder matched. The class
 * glyph lookup ignores case and answers an unknown class with a question mark.
 */
#include "painters/Painters.h"

namespace artgen {

QString classGlyph(const QString& cls)
{
    const QString c = cls.toLower();
    if (c == "soldier") return "star";
    if (c == "constructor") return "gear";
    if (c == "ninja") return "shuriken";
    if (c == "outlander") return "compass";
    return "question";
}

QImage paintItem(const Item& item, const Palette& palette)
{
    const QString& f = item.folder;
    const QString& kind = item.kind;
    if (kind == "map") return paintIslandMap(item);
    if (kind == "bp guide") return paintGuide(item, palette);
    if (kind == "video thumbnail") return paintVideoThumbnail(item);
    // Decides before the folders are looked at, so only the three kinds above escape the cosmetic
    // look.
    if (item.target == Target::Cdn) return paintCosmetic(item, palette);
    // Ahead of the folder tests, or a placeholder among the heroes would be drawn as a hero.
    if (kind == "placeholder") return paintPlaceholder(item);
    if (f == "Images/Heroes/") return paintHero(item, palette);
    if (f == "Images/Traps/") return paintTrap(item, palette);
    if (f == "Images/Monsters/") return paintMonster(item, palette);
    if (f == "Images/BR/") return paintPvpItem(item, palette);
    if (f == "Images/Resources/") return paintResource(item, palette);
    if (f == "Images/Missions/") return paintMission(item);
    if (f == "Images/PerkIcons/") return paintPerk(item);
    if (f == "Images/Jobs/") return paintJob(item);
    if (f == "Images/Defenders/") return paintDefender(item);
    if (f == "Images/Personalities/") return paintPersonality(item);
    if (f == "Images/ContactApps/" || item.target == Target::AppData) return paintContact(item);
    if (f == "Images/UI/") return paintRarityCard(item, palette);
    if (f == "Images/BP/") return paintBattlePass(item, palette);
    if (f == "Images/pvpweps/") return paintPvpWeapon(item);
    if (f == "Images/ItemTypes/") return paintItemType(item);
    if (f == "Images/Ammo/") return paintAmmo(item);
    if (f == "Images/Menu/") return paintMenu(item);
    if (kind == "hero class") return paintHeroClass(item.hint("cls"));
    if (kind == "trap type") return paintTrapType(item.hint("type"));
    if (kind == "map marker") return paintMapMarker(item);
    // Whatever is left goes to the reward painter, which has a generic design for unknown names.
    return paintReward(item, palette);
}

} // namespace artgen
