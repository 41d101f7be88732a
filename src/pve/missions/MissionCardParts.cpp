/*
 * Turns a mission type or a reward text into the pieces a card displays and remembers each result
 * under the untouched input text. Plain, mission-side and alert-side rewards have separate hashes,
 * because the same text can be shortened and ranked differently in each. The rank found in a text
 * later selects a rarity name and a tint. The caches have no lock, so one object should be used by
 * one thread at a time.
 */
#include "pve/missions/MissionCardParts.h"

#include "app/widgets/ColorResolveScript.h"
#include "images/SpriteResolver.h"
#include "pve/missions/MissionCardScript.h"

namespace lantern {
namespace {

    // Opacity on Qt's scale from 0 to 1, so the card's background shows through the tint.
    constexpr double kTintAlpha = 0.35;
    /// Texts longer than this have their rarities abbreviated on a two-line card.
    constexpr int kAbbreviateAbove = 20;

    bool containsAny(const QString& text, std::initializer_list<QLatin1String> words)
    {
        for (const QLatin1String word : words) {
            if (text.contains(word)) {
                return true;
            }
        }
        return false;
    }

    // The limit is exclusive: 20 characters stay as they are, 21 are abbreviated.
    QString abbreviatedWhenLong(const QString& text)
    {
        return text.size() > kAbbreviateAbove ? MissionCardScript::abbreviateRarities(text) : text;
    }

    // Two equal items become one with a count: "Hero XP (Epic), Hero XP (Epic)" gives "Hero XP
    // (Epic)(x2)". Spaces around the items are ignored in the comparison; a single item, three or
    // more, or two different ones come back unchanged.
    QString mergeDoubledReward(const QString& alertRewards)
    {
        const QStringList parts = alertRewards.split(QLatin1Char(','));
        if (parts.size() == 2 && parts[0].trimmed() == parts[1].trimmed()) {
            return parts[0].trimmed() + QLatin1String("(x2)");
        }
        return alertRewards;
    }

    /// The QML source of the reward picture of `rewards`; empty when none matches.
    QString rewardIconFor(const QString& rewards)
    {
        const auto path = SpriteResolver::ResolveReward(rewards);
        return path ? MissionCardScript::shippedSource(*path) : QString();
    }

    // Runs make only when the text is not yet in the hash, then derives shown from the finished
    // line, which is why the makers leave that field empty. The result is a reference into the
    // hash, and a later insertion into the same hash may invalidate it, so read it before looking
    // up another text there.
    template <class Make>
    const MissionCardParts::Rewards& remembered(
        QHash<QString, MissionCardParts::Rewards>& known, const QString& text, Make make)
    {
        auto it = known.find(text);
        if (it == known.end()) {
            MissionCardParts::Rewards parts = make();
            parts.shown = MissionCardScript::keepItemsWhole(parts.line);
            it = known.insert(text, parts);
        }
        return *it;
    }

} // namespace

MissionCardParts::MissionCardParts(const SpriteResolver& sprites, const ColorResolveScript& colors)
    : m_sprites(sprites)
    , m_colors(colors)
{
}

const MissionCardParts::Mission& MissionCardParts::mission(const QString& missionType)
{
    auto it = m_missions.find(missionType);
    if (it == m_missions.end()) {
        Mission parts;
        // Only one of icon and acronym is assigned; the other stays empty, which tells the card
        // which of them to draw.
        if (m_sprites.hasMissionIcon(missionType)) {
            parts.icon = m_sprites.ResolveMission(missionType);
        } else {
            parts.acronym = MissionCardScript::acronymFor(missionType);
        }
        it = m_missions.insert(missionType, parts);
    }
    return *it;
}

const MissionCardParts::Rewards& MissionCardParts::plainRewards(const QString& rewards)
{
    return remembered(m_plain, rewards, [&rewards] {
        // The rank is tested on the full text; each later match overrides the earlier.
        Rank rank = NoRank;
        if (rewards.contains(QLatin1String("Rare"))) {
            rank = RareRank;
        }
        if (rewards.contains(QLatin1String("Epic"))) {
            rank = EpicRank;
        }
        // A text with both "Rare" and "vBucks" is first ranked Rare and ends as Legendary. The
        // match is case-sensitive.
        if (containsAny(rewards, { QLatin1String("Legendary"), QLatin1String("vBucks") })) {
            rank = LegendaryRank;
        }
        if (rewards.contains(QLatin1String("Mythic"))) {
            rank = MythicRank;
        }
        return Rewards { MissionCardScript::filterReward(rewards), rewardIconFor(rewards), rank, {} };
    });
}

const MissionCardParts::Rewards& MissionCardParts::missionRewards(const QString& rewards)
{
    return remembered(m_missionSide, rewards, [&rewards] {
        const QString text = abbreviatedWhenLong(rewards);
        Rank rank = NoRank;
        // Both spellings are needed: a long text has "(Rare)" turned into "(R)" before this test,
        // while a short one, or a "Rare" without brackets, keeps the word. Mythic and vBucks are
        // not tested for this side.
        if (containsAny(text, { QLatin1String("Rare"), QLatin1String("(R)") })) {
            rank = RareRank;
        }
        if (containsAny(text, { QLatin1String("Epic"), QLatin1String("(E)") })) {
            rank = EpicRank;
        }
        if (containsAny(text, { QLatin1String("Legendary"), QLatin1String("(L)") })) {
            rank = LegendaryRank;
        }
        return Rewards { MissionCardScript::filterReward(text), rewardIconFor(rewards), rank, {} };
    });
}

const MissionCardParts::Rewards& MissionCardParts::alertRewards(const QString& rewards)
{
    return remembered(m_alertSide, rewards, [&rewards] {
        // Merging comes before the length test, so a doubled item can avoid abbreviation: "Hero XP
        // (Epic), Hero XP (Epic)" has 30 characters, but merged it has 18 and keeps its full
        // rarity. The icon is still looked up with the original text.
        const QString text = abbreviatedWhenLong(mergeDoubledReward(rewards));
        Rank rank = NoRank;
        if (containsAny(text, { QLatin1String("Rare"), QLatin1String("(R)") })) {
            rank = RareRank;
        }
        if (containsAny(text, { QLatin1String("Epic"), QLatin1String("(E)") })) {
            rank = EpicRank;
        }
        if (containsAny(text, { QLatin1String("vBucks"), QLatin1String("Legendary"), QLatin1String("(L)") })) {
            rank = LegendaryRank;
        }
        if (text.contains(QLatin1String("Mythic"))) {
            rank = MythicRank;
        }
        return Rewards { MissionCardScript::filterReward(text), rewardIconFor(rewards), rank, {} };
    });
}

QString MissionCardParts::rarityName(Rank rank)
{
    // Indexed by the rank's value, so the order must follow the Rank enum, and a new rank needs an
    // entry here.
    static const char* const names[] = { "", "Rare", "Epic", "Legendary", "Mythic" };
    return QString::fromLatin1(names[rank]);
}

std::optional<QColor> MissionCardParts::tint(Rank rank)
{
    if (rank == NoRank) {
        return std::nullopt;
    }
    // Each rank has its own slot, Epic for example slot 2, and its colour is resolved on first
    // use. Slot 0 stays empty because NoRank has already returned.
    std::optional<QColor>& known = m_tints[size_t(rank)];
    if (!known) {
        QColor colour = m_colors.getColorForRarity(rarityName(rank));
        colour.setAlphaF(kTintAlpha);
        known = colour;
    }
    return known;
}

} // namespace lantern
