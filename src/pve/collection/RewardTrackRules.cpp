/*
 * Derives a reward's rarity and picture from words found in its text. Rarity is a chain of tests
 * per track; pictures come from tables that `firstMatch` walks. In both the first match wins, so
 * the order is part of the rules: a specific phrase must stand before a shorter one it contains. A
 * text that matches nothing gives `kPurple` or an empty picture.
 */
#include "pve/collection/RewardTrackRules.h"

#include <array>
#include <iterator>

namespace lantern {
namespace {

    // Numbers on the scale that runs from 0 Common to 4 Legendary.
    constexpr int kRare = 2;
    constexpr int kEpic = 3;
    constexpr int kLegendary = 4;

    // One test of a reward text: any of its words found (exact, case-sensitive) picks the result.
    struct IconRule {
        std::array<const char*, 5> words; // unused places stay null
        const char* picture;
    };

    template <class Words> bool containsAny(const QString& text, const Words& words)
    {
        for (const char* word : words) {
            // The null test is needed because an empty search string is found in any text: without
            // it, a rule's unused places would make it match everything.
            if (word && text.contains(QLatin1String(word))) {
                return true;
            }
        }
        return false;
    }

    // The tests both tracks start with, in the same order.
    const IconRule kFirstIcons[] = {
        { { "vBucks" }, "VBucks" },
        { { "Llama" }, "LlamaIcon" },
        { { "Skill Point" }, "SkillPoint" },
        { { "Legendary Hero", "Soldier", "Constructor", "Outlander", "Ninja" }, "heroes" },
        { { "Manual" }, "PeopleManual" },
        { { "Traps Pack" }, "traps" },
        { { "Weapons Pack" }, "Weapons" },
        { { "Survivor XP" }, "SurvivorXP" },
        { { "Schematic XP" }, "SchematicXP" },
        { { "Hero XP" }, "HeroXP" },
        { { "Defender" }, "Defender" },
    };

    // Reached only when no shared test matched. "Survivor XP" has already taken its own picture
    // there, so "Survivor" here sees the remaining survivor rewards. "Trap Pack" is not part of
    // "Traps Pack", so the shared test does not cover it.
    const IconRule kCollectionBookIcons[] = {
        { { "Survivor" }, "Survivor" },
        { { "Shadow Shard", "Storm Shard" }, "StormShard" },
        { { "Lightning in a Bottle" }, "LightningInABottle" },
        { { "Eye of the Storm" }, "EyeOfTheStorm" },
        { { "Pure Drop of Rain" }, "PureDropOfRain" },
        { { "Legendary PERK-UP" }, "PerkUp-Legendary" },
        { { "Epic PERK-UP" }, "PerkUp-Epic" },
        { { "Rare PERK-UP" }, "PerkUp-Rare" },
        { { "Uncommon PERK-UP" }, "PerkUp-Uncommon" },
        { { "Trap Pack" }, "traps" },
        { { "Legendary Flux" }, "Flux-Legendary" },
        { { "Epic Flux" }, "Flux-Epic" },
        { { "Rare Flux" }, "Flux-Rare" },
        { { "RE-PERK" }, "PerkUp-Generic" },
        { { "FIRE-UP" }, "PerkUp-Fire" },
        { { "AMP-UP" }, "PerkUp-Nature" },
        { { "FROST-UP" }, "PerkUp-Water" },
        { { "Schematic" }, "Schematic" },
        { { "Weapon" }, "Weapons" },
    };

    // "Team XP Boost" must stay above "XP Boost", which it contains, or team boosts would get the
    // plain boost's picture. "Hero" is likewise safe from "Hero XP", which the shared table takes
    // first.
    const IconRule kDailyIcons[] = {
        { { "Gold" }, "Gold" },
        { { "Survivor" }, "Survivor" },
        { { "Shadow Shard", "Storm Shard" }, "StormShard" },
        { { "Lightning in a Bottle" }, "LightningInABottle" },
        { { "Eye of the Storm" }, "EyeOfTheStorm" },
        { { "Pure Drop of Rain" }, "PureDropOfRain" },
        { { "Schematic" }, "Schematic" },
        { { "Weapon" }, "Weapons" },
        { { "Hero" }, "heroes" },
        { { "Pistol" }, "Weapons" },
        { { "Trap" }, "traps" },
        { { "Team XP Boost" }, "xpboostgift" },
        { { "XP Boost" }, "xpboost" },
        { { "People" }, "people" },
    };

    // The shared tests first, then the track's own; the first that matches picks the picture.
    template <size_t N> QString firstMatch(const QString& reward, const IconRule (&own)[N])
    {
        // The casts give two arrays of different lengths one pointer type, so that one loop can
        // walk both.
        for (const auto* table : { static_cast<const IconRule*>(kFirstIcons), static_cast<const IconRule*>(own) }) {
            // The pointer no longer carries the array's length, so it is picked again by comparing
            // addresses.
            const size_t count = table == kFirstIcons ? std::size(kFirstIcons) : N;
            for (size_t i = 0; i < count; ++i) {
                if (containsAny(reward, table[i].words)) {
                    return QStringLiteral("Images/Shared/") + QLatin1String(table[i].picture);
                }
            }
        }
        return {};
    }

} // namespace

int RewardTrackRules::collectionBookRarity(const QString& reward)
{
    if (reward.contains(QLatin1String("vBucks"))) return kLegendary;
    // Stands before the "Legendary" test, so "Legendary Llama" is Epic (3), not Legendary (4).
    if (reward.contains(QLatin1String("Llama"))) return kEpic;
    if (reward.contains(QLatin1String("Legendary"))) return kLegendary;
    if (containsAny(reward, std::array<const char*, 2> { "Epic", "Skill Points" })) return kEpic;
    return kPurple;
}

int RewardTrackRules::dailyRarity(const QString& reward)
{
    if (reward.contains(QLatin1String("vBucks"))) return kLegendary;
    // Just this llama has a rarity of its own here; a text with another llama goes on to the tests
    // below.
    if (reward.contains(QLatin1String("Upgrade Llama"))) return kRare;
    // Epic is tested before Legendary, the reverse of the collection book: a text naming both
    // gives 3 here and 4 there.
    if (reward.contains(QLatin1String("Epic"))) return kEpic;
    if (reward.contains(QLatin1String("Legendary"))) return kLegendary;
    return kPurple;
}

QString RewardTrackRules::collectionBookIcon(const QString& reward)
{
    return firstMatch(reward, kCollectionBookIcons);
}

QString RewardTrackRules::dailyIcon(const QString& reward)
{
    return firstMatch(reward, kDailyIcons);
}

} // namespace lantern
