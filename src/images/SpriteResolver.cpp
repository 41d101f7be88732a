#include "images/SpriteResolver.h"

#include "images/ImageCache.h"
#include "images/PictureRegistry.h"
#include "images/Records.h"
#include "platform/FileStore.h"

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QUrl>
#include <utility>

namespace lantern {
namespace {

    // Paths here have no extension; sourceFor, isShipped and loadShipped add ".png" themselves.
    const QString kUnknown = QStringLiteral("Images/Shared/unknown");
    const QString kUncommonCard = QStringLiteral("Images/UI/rarity-uncommon");

    // A name from a data set names one picture inside its folder and nothing else.
    bool isPictureName(const QString& name)
    {
        // The empty check also matters to isPicturePath, where a doubled or trailing slash yields
        // an empty part: "Images/" splits into "Images" and "", and is refused.
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
            return false;
        }
        // Separators would let a name reach into another folder, and a colon can mark a drive or
        // scheme. Spaces and dots inside a name stay allowed, as "rough ore" needs.
        for (const QChar c : name) {
            if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')
                || c.category() == QChar::Other_Control) {
                return false;
            }
        }
        return true;
    }

    // A full picture path such as "Images/Shared/VBucks": inside "Images/", no step upwards.
    bool isPicturePath(const QString& path)
    {
        if (!path.startsWith(QLatin1String("Images/"))) {
            return false;
        }
        // Checking part by part is what stops upward steps: "Images/../x" passes the prefix test
        // but fails on its ".." part.
        const QStringList parts = path.split(QLatin1Char('/'));
        for (const QString& part : parts) {
            if (!isPictureName(part)) {
                return false;
            }
        }
        return true;
    }

    // The placeholders' shipped paths, in the order of `SpriteResolver::Placeholder`.
    const QString& placeholderPath(SpriteResolver::Placeholder which)
    {
        // The table is built on the first call and copies kUnknown, so this must not be called
        // while another file's static objects are still being initialised.
        static const QString paths[] = { QStringLiteral("Images/Shared/NA"), QStringLiteral("Images/Heroes/NA"),
            kUnknown, QStringLiteral("Images/Shared/loading") };
        // The enum value is the index, unchecked. A new placeholder needs an entry here at the
        // same position and a larger m_placeholders array.
        return paths[size_t(which)];
    }

    const QString kResources = QStringLiteral("Images/Resources/");
    const QString kUI = QStringLiteral("Images/UI/");

    // One key serves three uses: the name of the shipped file under "Images/UI/", the name asked
    // of the image cache, and the key in m_rarityMap. "Epic" gives "rarity-epic", so spellings
    // that differ only in case share one card.
    QString rarityKey(const QString& rarity)
    {
        return QStringLiteral("rarity-") + rarity.toLower();
    }

} // namespace

// The cache is not owned. m_cache is a QPointer that turns null when the cache is destroyed, so
// each use tests it first and falls back to shipped pictures and placeholders.
SpriteResolver::SpriteResolver(ImageCache* cache)
    : m_cache(cache)
{
}

// The result is never null. placeholder() relies on this, because it takes a null slot to mean
// "not decoded yet".
QImage SpriteResolver::decodePlaceholder(const QString& path)
{
    QImage picture = loadShipped(path).value_or(QImage());
    if (picture.isNull()) {
        // A package without its placeholder still shows a neutral square, never nothing.
        picture = QImage(64, 64, QImage::Format_ARGB32_Premultiplied);
        // The QColor overload of fill converts the colour to the premultiplied format; a raw pixel
        // value would have to be premultiplied by hand. Alpha 0x80 is 128 of 255, about half
        // transparent.
        picture.fill(QColor(0x80, 0x80, 0x80, 0x80));
    }
    return picture;
}

// Static, so it has no slot to store into and decodes on each call; GetUnknown() keeps its copy in
// the resolver.
QImage SpriteResolver::decodeUnknown()
{
    return decodePlaceholder(kUnknown);
}

const std::array<SpriteResolver::IconFolder, 9>& SpriteResolver::iconFolders()
{
    // icon() and iconSource() index this array with the enum value, so the rows must stay in the
    // order of IconKind. A new kind needs its row at the matching position and a larger array size
    // here and in the header.
    static constexpr std::array<IconFolder, 9> folders { {
        { IconKind::Trap, "trap", "Images/Traps/", Placeholder::NASmall },
        { IconKind::Monster, "monster", "Images/Monsters/", Placeholder::NASmall },
        { IconKind::Shared, "shared", "Images/Shared/", Placeholder::NASmall },
        { IconKind::Perk, "perk", "Images/PerkIcons/", Placeholder::NASmall },
        { IconKind::Hero, "hero", "Images/Heroes/", Placeholder::NABig },
        { IconKind::BRWeapon, "brWeapon", "Images/pvpweps/", Placeholder::Unknown },
        { IconKind::BRItem, "brItem", "Images/BR/", Placeholder::Unknown },
        { IconKind::BPItem, "bpItem", "Images/BP/", Placeholder::Unknown },
        { IconKind::Mission, "mission", "Images/Missions/", Placeholder::Unknown },
    } };
    return folders;
}

// The comparison is case-sensitive: "brWeapon" gives BRWeapon, while "brweapon" gives none.
std::optional<SpriteResolver::IconKind> SpriteResolver::iconKindNamed(const QString& name)
{
    for (const IconFolder& folder : iconFolders()) {
        if (name == QLatin1String(folder.name)) {
            return folder.kind;
        }
    }
    return std::nullopt;
}

QImage SpriteResolver::placeholder(Placeholder which)
{
    // A reference to the slot, so that the assignment below fills the resolver's own copy and
    // later calls skip the decode.
    QImage& picture = m_placeholders[size_t(which)];
    if (picture.isNull()) {
        picture = decodePlaceholder(placeholderPath(which));
    }
    return picture;
}

// Builds the text from the path alone, without checking that the file is shipped. The grey square
// of decodePlaceholder exists only in the decoded form.
QString SpriteResolver::placeholderSource(Placeholder which)
{
    return sourceFor(placeholderPath(which));
}

// Every icon getter's order: shipped, then downloaded, then the kind's placeholder.
QImage SpriteResolver::icon(IconKind kind, const QString& image)
{
    const IconFolder& folder = iconFolders()[size_t(kind)];
    // The name is tested before joining because the path check alone would let subfolders through:
    // "a/b" would become the valid path "Images/Traps/a/b". A refused name is not loaded from the
    // shipped folder but still goes on to the cache below.
    if (isPictureName(image)) {
        if (auto picture = loadShipped(QLatin1String(folder.folder) + image)) {
            return *picture;
        }
    }
    // Shared icons repeat across many rows, so a downloaded one is decoded once and kept.
    const bool keepDownloaded = kind == IconKind::Shared;
    // The map is keyed by name without a folder, which is unambiguous only because a single kind
    // uses it.
    if (keepDownloaded) {
        if (const auto it = m_sharedImageCache.constFind(image); it != m_sharedImageCache.constEnd()) {
            return it.value();
        }
    }
    if (m_cache) {
        if (auto picture = m_cache->GetIconBackgroundDownload(image)) {
            if (keepDownloaded) {
                m_sharedImageCache.insert(image, *picture);
            }
            return *picture;
        }
    }
    // Nothing is stored under the icon's name here, so a later call asks the cache again and can
    // pick up a download that has arrived since.
    return placeholder(folder.placeholder);
}

// Follows the order of icon() but, being const, stores nothing: a downloaded shared icon enters
// m_sharedImageCache only through icon().
QString SpriteResolver::iconSource(IconKind kind, const QString& image) const
{
    const IconFolder& folder = iconFolders()[size_t(kind)];
    const QString path = QLatin1String(folder.folder) + image;
    if (isPictureName(image) && isShipped(path)) {
        return sourceFor(path);
    }
    // An icon that icon() has already kept is answered from the map, without asking the image
    // cache again.
    if (kind == IconKind::Shared && m_sharedImageCache.contains(image)) {
        return PictureRegistry::iconSource(image);
    }
    // A downloaded file that does not decode shows the placeholder, as the picture form does.
    if (m_cache && m_cache->GetIconBackgroundDownload(image)) {
        return PictureRegistry::iconSource(image);
    }
    return placeholderSource(folder.placeholder);
}

// ---- shipped pictures ----------------------------------------------------------------------------

QImage SpriteResolver::GetSpriteOrUnknown(const QString& path)
{
    // value_or evaluates its argument first, so the unknown placeholder is decoded on the first
    // call even when the path is found. Later calls only copy the stored image.
    return loadShipped(path).value_or(GetUnknown());
}

QString SpriteResolver::GetSpriteOrUnknownSource(const QString& path)
{
    return isShipped(path) ? sourceFor(path) : GetUnknownSource();
}

QString SpriteResolver::sourceFor(const QString& picturePath)
{
    QUrl url;
    url.setScheme(QStringLiteral("qrc"));
    // The path is given in decoded form and encoded on output, so spaces survive as an escape:
    // "Images/Resources/rough ore" becomes "qrc:/Images/Resources/rough%20ore.png".
    url.setPath(QLatin1Char('/') + picturePath + QStringLiteral(".png"));
    return url.toString(QUrl::FullyEncoded);
}

bool SpriteResolver::isShipped(const QString& picturePath)
{
    // The path check comes first, so a malformed path never reaches the resource lookup. This
    // tests existence without decoding the picture.
    return isPicturePath(picturePath) && FileStore::resourceExists(picturePath + QStringLiteral(".png"));
}

std::optional<QImage> SpriteResolver::loadShipped(const QString& picturePath)
{
    if (!isPicturePath(picturePath)) {
        return std::nullopt;
    }
    // The ":/" prefix makes QImage read from the Qt resources. A missing file and one that does
    // not decode both leave the image null, and both give none.
    QImage picture(QStringLiteral(":/") + picturePath + QStringLiteral(".png"));
    if (picture.isNull()) {
        return std::nullopt;
    }
    return picture;
}

// ---- resources -----------------------------------------------------------------------------------

QString SpriteResolver::GetResourceSpriteName(const QString& name)
{
    // The game's internal ingredient identifiers and alternative names, by display name.
    static const QHash<QString, QString> displayNames = {
        { QStringLiteral("Stringy Twine"), QStringLiteral("Twine") },
        { QStringLiteral("ingredient_rare_mechanism"), QStringLiteral("rotating gizmo") },
        { QStringLiteral("ingredient_mechanical_parts_t01"), QStringLiteral("Mechanical Parts") },
        { QStringLiteral("ingredient_ore_alloy"), QStringLiteral("rough ore") },
        { QStringLiteral("ingredient_ore_copper"), QStringLiteral("copper") },
        { QStringLiteral("ingredient_duct_tape"), QStringLiteral("duct tape") },
        { QStringLiteral("ingredient_planks"), QStringLiteral("planks") },
        { QStringLiteral("(Quality) Ore"), QStringLiteral("Copper") },
        { QStringLiteral("ingredient_rare_powercell"), QStringLiteral("active powercell") },
        { QStringLiteral("ingredient_blastpowder"), QStringLiteral("blast powder") },
        { QStringLiteral("ingredient_batteries"), QStringLiteral("batteries") },
        { QStringLiteral("ingredient_powder_t01"), QStringLiteral("mineral powder") },
        { QStringLiteral("ingredient_crystal_quartz"), QStringLiteral("quartz crystal") },
        { QStringLiteral("ingredient_twine_t01"), QStringLiteral("twine") },
    };
    // Apostrophes go before the lookup, so table keys must be written without them. "Nuts 'n'
    // Bolts" matches no key and ends as "nuts n bolts".
    QString plain = name;
    plain.remove(QLatin1Char('\''));
    // Lower-casing comes last because the keys are matched with their case: "Stringy Twine" finds
    // "Twine" and ends as "twine". A name without an entry is its own default.
    return displayNames.value(plain, plain).toLower();
}

std::optional<QImage> SpriteResolver::GetResourceSprite(const QString& name)
{
    // An empty name leaves a path ending in a slash, which loadShipped refuses, so the result is
    // none.
    return loadShipped(kResources + GetResourceSpriteName(name));
}

std::optional<QString> SpriteResolver::GetResourceSpriteSource(const QString& name)
{
    const QString path = kResources + GetResourceSpriteName(name);
    // The optional type is spelled out because the two branches of the conditional would otherwise
    // have no common type with nullopt.
    return isShipped(path) ? std::optional<QString>(sourceFor(path)) : std::nullopt;
}

// ---- rarity cards --------------------------------------------------------------------------------

const QStringList& SpriteResolver::localRarities()
{
    // Entries must be lower case, since callers compare them with rarity.toLower(). Membership
    // decides the route: a listed rarity is looked up among shipped files and not asked of the
    // cache, any other goes to the cache.
    static const QStringList rarities = {
        QStringLiteral("uncommon"),
        QStringLiteral("common"),
        QStringLiteral("rare"),
        QStringLiteral("epic"),
        QStringLiteral("legendary"),
        QStringLiteral("mythic"),
        QStringLiteral("marvel"),
        QStringLiteral("dc"),
        QStringLiteral("dark"),
        QStringLiteral("lava"),
        QStringLiteral("frozen"),
        QStringLiteral("star_wars"),
        QStringLiteral("slurp"),
        QStringLiteral("icon_series"),
        QStringLiteral("shadow"),
        QStringLiteral("exotic"),
        QStringLiteral("gaming_legends"),
    };
    return rarities;
}

std::optional<QImage> SpriteResolver::GetRarityCard(const QString& rarity)
{
    const QString key = rarityKey(rarity);
    // The map is filled by both rarity getters, so a card found through either form answers here
    // without another decode or cache request.
    if (const auto it = m_rarityMap.constFind(key); it != m_rarityMap.constEnd()) {
        return it->picture;
    }
    if (localRarities().contains(rarity.toLower())) {
        const std::optional<QImage> picture = loadShipped(kUI + key);
        // Only a card that loaded is stored, so each entry in the map holds a picture together
        // with its matching source.
        if (picture) {
            m_rarityMap.insert(key, Card { *picture, sourceFor(kUI + key) });
        }
        return picture;
    }
    if (m_cache) {
        if (auto picture = m_cache->GetIconBackgroundDownload(key)) {
            m_rarityMap.insert(key, Card { *picture, PictureRegistry::iconSource(key) });
            return picture;
        }
    }
    // Until the card arrives the uncommon one stands in; nothing is stored, so the next call asks again.
    return loadShipped(kUncommonCard);
}

QString SpriteResolver::GetRarityCardSource(const QString& rarity)
{
    const QString key = rarityKey(rarity);
    if (const auto it = m_rarityMap.constFind(key); it != m_rarityMap.constEnd()) {
        return it->source;
    }
    if (localRarities().contains(rarity.toLower())) {
        // A shipped card's source is plain text built from the key, so nothing is decoded or
        // stored for it.
        return sourceFor(kUI + key);
    }
    if (m_cache) {
        if (auto picture = m_cache->GetIconBackgroundDownload(key)) {
            const QString source = PictureRegistry::iconSource(key);
            // The picture is stored along with the source, so a later GetRarityCard for this
            // rarity finds it in the map.
            m_rarityMap.insert(key, Card { *picture, source });
            return source;
        }
    }
    return sourceFor(kUncommonCard);
}

// ---- missions ------------------------------------------------------------------------------------

void SpriteResolver::SetMissionIcons(const std::vector<IconDescriptor>& icons)
{
    // A name listed twice keeps its last entry.
    QHash<QString, IconDescriptor> table;
    for (const IconDescriptor& icon : icons) {
        table.insert(icon.name, icon);
    }
    // The new table is built apart and then replaces the old one whole, so names missing from the
    // new list are gone.
    m_missionIcons = std::move(table);
}

// Tells a name without an entry from one whose icon is not available, as ResolveMission gives the
// unknown placeholder for both.
bool SpriteResolver::hasMissionIcon(const QString& name) const
{
    return m_missionIcons.contains(name);
}

QString SpriteResolver::ResolveMission(const QString& name) const
{
    const auto it = m_missionIcons.constFind(name);
    // Two steps: the mission name finds its entry, then the entry's icon name goes through the
    // usual order of shipped, downloaded, placeholder.
    return it == m_missionIcons.constEnd() ? GetUnknownSource() : GetMissionIconSource(it->icon);
}

// Not const, unlike ResolveMission, because decoding may fill the stored placeholders.
QImage SpriteResolver::ResolveMissionPicture(const QString& name)
{
    const auto it = m_missionIcons.constFind(name);
    return it == m_missionIcons.constEnd() ? GetUnknown() : GetMissionIcon(it->icon);
}

// ---- rewards -------------------------------------------------------------------------------------

std::optional<QString> SpriteResolver::ResolveReward(const QString& rewards)
{
    // The first row whose text occurs in the reward text wins, so the order settles overlaps.
    static const std::vector<std::pair<QStringList, QString>> rows = {
        { { QStringLiteral("vBucks") }, QStringLiteral("Images/Shared/VBucks") },
        { { QStringLiteral("Survivor (") }, QStringLiteral("Images/Shared/Survivor") },
        { { QStringLiteral("Lead Survivor:") }, QStringLiteral("Images/Shared/Leader") },
        { { QStringLiteral("Defender:"), QStringLiteral("Defender") }, QStringLiteral("Images/Shared/Defender") },
        { { QStringLiteral("Mini Reward Llama") }, QStringLiteral("Images/Shared/MiniLlama") },
        { { QStringLiteral("Hero:") }, QStringLiteral("Images/Shared/Heroes") },
        { { QStringLiteral("Pure Drop of Rain") }, QStringLiteral("Images/Shared/PureDropOfRain") },
        { { QStringLiteral("Eye of the Storm") }, QStringLiteral("Images/Shared/EyeOfTheStorm") },
        { { QStringLiteral("Lightning in a Bottle") }, QStringLiteral("Images/Shared/LightningInABottle") },
        { { QStringLiteral("Shadow Shard"), QStringLiteral("Storm Shard") },
            QStringLiteral("Images/Shared/StormShard") },
        { { QStringLiteral("PERK-UP! (Legendary)") }, QStringLiteral("Images/Shared/PerkUp-Legendary") },
        { { QStringLiteral("PERK-UP! (Epic)") }, QStringLiteral("Images/Shared/PerkUp-Epic") },
        { { QStringLiteral("PERK-UP! (Rare)") }, QStringLiteral("Images/Shared/PerkUp-Rare") },
        { { QStringLiteral("PERK-UP! (Uncommon)") }, QStringLiteral("Images/Shared/PerkUp-Uncommon") },
        { { QStringLiteral("RE-PERK!") }, QStringLiteral("Images/Shared/PerkUp-Generic") },
        { { QStringLiteral("Schematic:") }, QStringLiteral("Images/Shared/Schematic") },
        { { QStringLiteral("Hero XP") }, QStringLiteral("Images/Shared/HeroXP") },
        { { QStringLiteral("Survivor XP") }, QStringLiteral("Images/Shared/SurvivorXP") },
        { { QStringLiteral("Schematic XP") }, QStringLiteral("Images/Shared/SchematicXP") },
        { { QStringLiteral("Transform Key:") }, QStringLiteral("Images/Shared/Transform") },
        { { QStringLiteral("Planks") }, QStringLiteral("Images/Resources/planks") },
        { { QStringLiteral("Rough Ore") }, QStringLiteral("Images/Resources/rough ore") },
        { { QStringLiteral("Nuts") }, QStringLiteral("Images/Resources/nuts n bolts") },
        { { QStringLiteral("Active Powercell") }, QStringLiteral("Images/Resources/active powercell") },
        { { QStringLiteral("Rotating Gizmo") }, QStringLiteral("Images/Resources/rotating gizmo") },
        { { QStringLiteral("FROST-UP!") }, QStringLiteral("Images/Shared/PerkUp-Water") },
        { { QStringLiteral("AMP-UP!") }, QStringLiteral("Images/Shared/PerkUp-Nature") },
        { { QStringLiteral("FIRE-UP!") }, QStringLiteral("Images/Shared/PerkUp-Fire") },
    };
    // Rows are tried from the top and a row's texts from left to right. "Hero XP" passes the
    // "Hero:" row, which needs the colon, and matches its own row further down. A text holding
    // both "vBucks" and "Planks" gives VBucks, the earlier row.
    for (const auto& [needles, picture] : rows) {
        for (const QString& needle : needles) {
            if (rewards.contains(needle, Qt::CaseSensitive)) {
                return picture;
            }
        }
    }
    return std::nullopt;
}

std::optional<QImage> SpriteResolver::ResolveRewardPicture(const QString& rewards)
{
    const std::optional<QString> path = ResolveReward(rewards);
    // None has two meanings here: no row matched, or the matched picture could not be loaded.
    return path ? loadShipped(*path) : std::nullopt;
}

} // namespace lantern
