#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lantern {

class ImageCache;
struct IconDescriptor;

/// Shared lookups that turn a picture name from a data set into a picture: shipped pictures by
/// folder and name, icons added after the release through the image cache's background download,
/// and placeholders while neither is there. Every getter has a decoded form (`QImage`) and a form
/// that returns a QML image source text ("qrc:/Images/..." or "image://lantern/icon/...").
/// All state is shared for the run; there are no instances.
class SpriteResolver {
public:
    SpriteResolver() = delete;

    /// The cache that fetches icons which are not shipped. Without one, only shipped pictures and
    /// placeholders are served.
    static void setImageCache(ImageCache* cache);
    /// Forgets every shared memory (mission icons, placeholders, downloaded icons, rarity cards)
    /// and the image cache.
    static void resetForTests();

    // Placeholders, decoded once and kept.
    [[nodiscard]] static QImage GetNASpriteSmall();
    [[nodiscard]] static QImage GetNASpriteBig();
    [[nodiscard]] static QImage GetUnknown();
    [[nodiscard]] static QImage GetLoading();
    [[nodiscard]] static QString GetNASpriteSmallSource();
    [[nodiscard]] static QString GetNASpriteBigSource();
    [[nodiscard]] static QString GetUnknownSource();
    [[nodiscard]] static QString GetLoadingSource();

    // Icons: shipped, then downloaded, then the getter's placeholder.
    [[nodiscard]] static QImage GetTrapIcon(const QString& image);
    [[nodiscard]] static QImage GetMonsterIcon(const QString& image);
    [[nodiscard]] static QImage GetSharedIcon(const QString& image);
    [[nodiscard]] static QImage GetPerkIcon(const QString& image);
    [[nodiscard]] static QImage GetHeroIcon(const QString& image);
    [[nodiscard]] static QImage GetBRWeapon(const QString& image);
    [[nodiscard]] static QImage GetBRItem(const QString& image);
    [[nodiscard]] static QImage GetBPItem(const QString& image);
    [[nodiscard]] static QImage GetMissionIcon(const QString& image);
    [[nodiscard]] static QString GetTrapIconSource(const QString& image);
    [[nodiscard]] static QString GetMonsterIconSource(const QString& image);
    [[nodiscard]] static QString GetSharedIconSource(const QString& image);
    [[nodiscard]] static QString GetPerkIconSource(const QString& image);
    [[nodiscard]] static QString GetHeroIconSource(const QString& image);
    [[nodiscard]] static QString GetBRWeaponSource(const QString& image);
    [[nodiscard]] static QString GetBRItemSource(const QString& image);
    [[nodiscard]] static QString GetBPItemSource(const QString& image);
    [[nodiscard]] static QString GetMissionIconSource(const QString& image);

    /// The shipped picture at a full path such as "Images/Shared/VBucks", or the unknown one.
    [[nodiscard]] static QImage GetSpriteOrUnknown(const QString& path);
    [[nodiscard]] static QString GetSpriteOrUnknownSource(const QString& path);

    /// The shipped resource picture for a crafting resource name; none when it is not shipped.
    [[nodiscard]] static std::optional<QImage> GetResourceSprite(const QString& name);
    [[nodiscard]] static std::optional<QString> GetResourceSpriteSource(const QString& name);
    /// The resource picture name: apostrophes removed, internal identifiers mapped to display
    /// names, lower case.
    [[nodiscard]] static QString GetResourceSpriteName(const QString& name);

    /// The card background of a cosmetic rarity (shipped, downloaded, or the uncommon card until
    /// the download arrives). The decoded form is none only when even the uncommon card is missing.
    [[nodiscard]] static std::optional<QImage> GetRarityCard(const QString& rarity);
    [[nodiscard]] static QString GetRarityCardSource(const QString& rarity);
    /// The rarities whose card is shipped.
    [[nodiscard]] static const QStringList& localRarities();

    /// Replaces the mission-icon table (called when "missionicons" is loaded or reloaded).
    static void SetMissionIcons(const std::vector<IconDescriptor>& icons);
    [[nodiscard]] static bool hasMissionIcon(const QString& name);
    /// QML image source of a mission's icon: shipped, downloaded, or the unknown placeholder.
    [[nodiscard]] static QString ResolveMission(const QString& name);
    [[nodiscard]] static QImage ResolveMissionPicture(const QString& name);

    /// The picture path (no extension) of the first reward row whose text occurs in `rewards`
    /// (case-sensitive); none when no row matches.
    [[nodiscard]] static std::optional<QString> ResolveReward(const QString& rewards);
    [[nodiscard]] static std::optional<QImage> ResolveRewardPicture(const QString& rewards);

    /// QML image source of a shipped picture path: "Images/Shared/VBucks" gives
    /// "qrc:/Images/Shared/VBucks.png".
    [[nodiscard]] static QString sourceFor(const QString& picturePath);
    /// The shipped picture at a path without extension; none when it is not shipped.
    [[nodiscard]] static std::optional<QImage> loadShipped(const QString& picturePath);
    [[nodiscard]] static bool isShipped(const QString& picturePath);
};

} // namespace lantern
