/*
 * Holds the text rules and field setters that the card types build on. The static helpers shorten
 * reward texts, form acronyms and find packaged pictures, and MissionCardParts calls them when it
 * meets a new text. The setters go the other way: they take finished parts from that cache and
 * copy them into the card. A card script either owns such a cache or shares one passed in by its
 * creator.
 */
#include "pve/missions/MissionCardScript.h"

#include "images/SpriteResolver.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

namespace lantern {
namespace {

    // Matches the item with its bracketed number, in upper or lower case, so the whole entry can
    // be cut.
    const QRegularExpression& eventTicketsPattern()
    {
        static const QRegularExpression re(
            QStringLiteral(R"(Event Tickets \((\d+)\))"), QRegularExpression::CaseInsensitiveOption);
        return re;
    }

} // namespace

// The order of steps matters. "Schematic: Bow (Epic), Event Tickets (500)" loses the prefix and
// the tickets, is trimmed to "Bow (Epic),", and its left-over comma becomes a space that the last
// trim removes. The double-space step closes the gap a prefix leaves in mid-text.
QString MissionCardScript::filterReward(const QString& rewards)
{
    QString text = rewards;
    text.replace(QLatin1String("Mini Reward Llama"), QLatin1String("Mini Llama"));
    text.remove(QLatin1String("Hero:"));
    text.remove(QLatin1String("Schematic:"));
    text.remove(QLatin1String("Transform Key:"));
    text.replace(QLatin1String("  "), QLatin1String(" "));
    text.remove(eventTicketsPattern());
    text = text.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char(' '));
    return text.trimmed();
}

// Lets a line wrap only after an item's count. In "Hero XP x 50 Mini Llama x 2" the match is "x
// 50" and the space behind it: that space stays ordinary and the others become non-breaking. A
// text with no count followed by a space becomes one unbreakable piece.
QString MissionCardScript::keepItemsWhole(const QString& rewards)
{
    static const QRegularExpression itemEnd(QStringLiteral("(\\bx\\s+\\d+|\\(x\\d+\\))\\s+"));
    QString out;
    qsizetype last = 0;
    auto it = itemEnd.globalMatch(rewards);
    const auto whole = [](QString part) { return part.replace(QLatin1Char(' '), QChar(0x00A0)); };
    while (it.hasNext()) {
        const auto match = it.next();
        out += whole(rewards.mid(last, match.capturedEnd(1) - last)) + QLatin1Char(' ');
        last = match.capturedEnd();
    }
    return out + whole(rewards.mid(last));
}

void MissionCardScript::setRarity(MissionCardParts::Rank rank)
{
    // NoRank has no tint, so the card keeps the tint and rarity it already has.
    if (const auto tint = m_parts.tint(rank)) {
        m_card.tint = tint;
        m_card.rarity = MissionCardParts::rarityName(rank);
    }
}

QString MissionCardScript::acronymFor(const QString& missionType)
{
    QString type = missionType;
    // The suffix goes before splitting, or its bracket would count as an initial: "Fight the Storm
    // (group)" gives "FtS" and then "-G". The later group test therefore reads the original text.
    type.remove(QLatin1String(" (group)"));
    QString acronym;
    for (const QString& word : type.split(QLatin1Char(' '))) {
        // Repeated spaces produce empty words, which have no first letter to take.
        if (!word.isEmpty()) {
            acronym += word.at(0);
        }
    }
    if (missionType.contains(QLatin1String("group"))) {
        acronym += QLatin1String("-G");
    }
    return acronym;
}

QString MissionCardScript::abbreviateRarities(const QString& text)
{
    // Only bracketed names are replaced, each by its initial, so "(Epic)" becomes three characters
    // shorter; "(Mythic)" is left alone.
    QString out = text;
    out.replace(QLatin1String("(Legendary)"), QLatin1String("(L)"));
    out.replace(QLatin1String("(Epic)"), QLatin1String("(E)"));
    out.replace(QLatin1String("(Rare)"), QLatin1String("(R)"));
    out.replace(QLatin1String("(Uncommon)"), QLatin1String("(U)"));
    out.replace(QLatin1String("(Common)"), QLatin1String("(C)"));
    return out;
}

// The second member refers to the object held by the first, so m_ownParts must be declared ahead
// of m_parts in the class.
MissionCardScript::MissionCardScript(const SpriteResolver& sprites, const ColorResolveScript& colors)
    : m_ownParts(std::make_unique<MissionCardParts>(sprites, colors))
    , m_parts(*m_ownParts)
{
}

// Shares the caller's cache, which must outlive this object.
MissionCardScript::MissionCardScript(MissionCardParts& parts)
    : m_parts(parts)
{
}

void MissionCardScript::setPowerLevel(int powerLevel)
{
    // Zero or a negative level leaves the text alone, which on a fresh card is "--".
    if (powerLevel > 0) {
        m_card.powerLevel = QString::number(powerLevel);
    }
}

void MissionCardScript::setMission(const QString& missionType)
{
    const MissionCardParts::Mission& mission = m_parts.mission(missionType);
    m_card.missionIcon = mission.icon;
    m_card.acronym = mission.acronym;
}

QString MissionCardScript::shippedSource(const QString& picturePath)
{
    // The package does not change while the app runs, and a feed repeats the same few reward
    // pictures on hundreds of cards: look each one up once. Lists are also built on a worker.
    static QMutex lock;
    static QHash<QString, QString> known;
    // Held over both lookup and insertion; the returned copy is made before the lock is released.
    const QMutexLocker locker(&lock);
    const auto it = known.constFind(picturePath);
    if (it != known.constEnd()) {
        return *it;
    }
    // A picture that is not in the package is remembered as an empty source, so it too is checked
    // only once.
    const QString source = SpriteResolver::isShipped(picturePath) ? SpriteResolver::sourceFor(picturePath) : QString();
    known.insert(picturePath, source);
    return source;
}

} // namespace lantern
