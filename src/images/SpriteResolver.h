#pragma once

#include "images/Records.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace lantern {

class ImageCache;

/// The lookups that turn a picture name from a data set into a picture: shipped pictures by
/// folder and name, icons added after the release through the image cache's background download,
/// and placeholders while neither is there. Every getter has a decoded form (`QImage`) and a form
/// that returns a QML image source text ("qrc:/Images/..." or "image://lantern/icon/...").
/// The composition root makes the one resolver of the run and hands it to those that show
/// pictures; what it remembers (mission icons, placeholders, downloaded icons, rarity cards)
/// lives as long as it does. Lookups of shipped pictures alone need no resolver and are static.
class SpriteResolver {
public:
    /// `cache` fetches the icons that are not shipped; without one, only shipped pictures and
    /// placeholders are served.
    explicit SpriteResolver(ImageCache* cache = nullptr);

    // Placeholders, decoded once and kept.
    [[nodiscard]] QImage GetNASpriteSmall();
    [[nodiscard]] QImage GetNASpriteBig();
    [[nodiscard]] QImage GetUnknown();
    [[nodiscard]] QImage GetLoading();
    /// The unknown placeholder decoded afresh, for those that hold no resolver (the image cache
    /// shows it for a download that does not decode).
    [[nodiscard]] static QImage decodeUnknown();
    [[nodiscard]] static QString GetNASpriteSmallSource();
    [[nodiscard]] static QString GetNASpriteBigSource();
    [[nodiscard]] static QString GetUnknownSource();
    [[nodiscard]] static QString GetLoadingSource();

    // Icons: shipped, then downloaded, then the getter's placeholder.
    [[nodiscard]] QImage GetTrapIcon(const QString& image);
    [[nodiscard]] QImage GetMonsterIcon(const QString& image);
    [[nodiscard]] QImage GetSharedIcon(const QString& image);
    [[nodiscard]] QImage GetPerkIcon(const QString& image);
    [[nodiscard]] QImage GetHeroIcon(const QString& image);
    [[nodiscard]] QImage GetBRWeapon(const QString& image);
    [[nodiscard]] QImage GetBRItem(const QString& image);
    [[nodiscard]] QImage GetBPItem(const QString& image);
    [[nodiscard]] QImage GetMissionIcon(const QString& image);
    [[nodiscard]] QString GetTrapIconSource(const QString& image) const;
    [[nodiscard]] QString GetMonsterIconSource(const QString& image) const;
    [[nodiscard]] QString GetSharedIconSource(const QString& image) const;
    [[nodiscard]] QString GetPerkIconSource(const QString& image) const;
    [[nodiscard]] QString GetHeroIconSource(const QString& image) const;
    [[nodiscard]] QString GetBRWeaponSource(const QString& image) const;
    [[nodiscard]] QString GetBRItemSource(const QString& image) const;
    [[nodiscard]] QString GetBPItemSource(const QString& image) const;
    [[nodiscard]] QString GetMissionIconSource(const QString& image) const;

    /// The shipped picture at a full path such as "Images/Shared/VBucks", or the unknown one.
    [[nodiscard]] QImage GetSpriteOrUnknown(const QString& path);
    [[nodiscard]] static QString GetSpriteOrUnknownSource(const QString& path);

    /// The shipped resource picture for a crafting resource name; none when it is not shipped.
    [[nodiscard]] static std::optional<QImage> GetResourceSprite(const QString& name);
    [[nodiscard]] static std::optional<QString> GetResourceSpriteSource(const QString& name);
    /// The resource picture name: apostrophes removed, internal identifiers mapped to display
    /// names, lower case.
    [[nodiscard]] static QString GetResourceSpriteName(const QString& name);

    /// The card background of a cosmetic rarity (shipped, downloaded, or the uncommon card until
    /// the download arrives). The decoded form is none only when even the uncommon card is missing.
    [[nodiscard]] std::optional<QImage> GetRarityCard(const QString& rarity);
    [[nodiscard]] QString GetRarityCardSource(const QString& rarity);
    /// The rarities whose card is shipped.
    [[nodiscard]] static const QStringList& localRarities();

    /// Replaces the mission-icon table (called when "missionicons" is loaded or reloaded).
    void SetMissionIcons(const std::vector<IconDescriptor>& icons);
    [[nodiscard]] bool hasMissionIcon(const QString& name) const;
    /// QML image source of a mission's icon: shipped, downloaded, or the unknown placeholder.
    [[nodiscard]] QString ResolveMission(const QString& name) const;
    [[nodiscard]] QImage ResolveMissionPicture(const QString& name);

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

private:
    /// Where an icon getter found its picture.
    struct Found {
        enum class Where { Shipped, Downloaded, Placeholder } where;
        QString path; // shipped path or placeholder path
    };
    /// A rarity card that was resolved once: its picture and where QML finds it.
    struct Card {
        QImage picture;
        QString source;
    };

    [[nodiscard]] static QImage decodePlaceholder(const QString& path);
    [[nodiscard]] QImage placeholder(const QString& path);
    [[nodiscard]] Found findIcon(const QString& folder, const QString& name, const QString& fallback) const;
    [[nodiscard]] QImage iconPicture(const QString& folder, const QString& name, const QString& fallback);
    [[nodiscard]] QString iconSource(const QString& folder, const QString& name, const QString& fallback) const;

    QPointer<ImageCache> m_cache;
    QHash<QString, IconDescriptor> m_missionIcons;
    QHash<QString, QImage> m_placeholders;
    QHash<QString, QImage> m_sharedImageCache;
    QHash<QString, Card> m_rarityMap;
};

} // namespace lantern
