#pragma once

#include "images/Records.h"

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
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

    /// The kinds of icon a data set names; each has its shipped folder and its placeholder.
    enum class IconKind { Trap, Monster, Shared, Perk, Hero, BRWeapon, BRItem, BPItem, Mission };
    /// The placeholders: small and big "not available", unknown, and loading.
    enum class Placeholder { NASmall, NABig, Unknown, Loading };

    /// One kind of icon: the name views use for it ("trap"), its shipped folder ("Images/Traps/")
    /// and the placeholder that stands in when it is neither shipped nor downloaded.
    struct IconFolder {
        IconKind kind;
        const char* name;
        const char* folder;
        Placeholder placeholder;
    };
    /// Every kind of icon, in the order of `IconKind`.
    [[nodiscard]] static const std::array<IconFolder, 9>& iconFolders();
    /// The kind views call `name` ("trap", "brWeapon", ...); none for another name.
    [[nodiscard]] static std::optional<IconKind> iconKindNamed(const QString& name);

    /// An icon of a kind: shipped, then downloaded, then the kind's placeholder. A downloaded
    /// shared icon is decoded once and kept, as shared icons repeat across many rows.
    [[nodiscard]] QImage icon(IconKind kind, const QString& image);
    [[nodiscard]] QString iconSource(IconKind kind, const QString& image) const;

    /// A placeholder, decoded once and kept; its QML source.
    [[nodiscard]] QImage placeholder(Placeholder which);
    [[nodiscard]] static QString placeholderSource(Placeholder which);

    [[nodiscard]] QImage GetNASpriteSmall() { return placeholder(Placeholder::NASmall); }
    [[nodiscard]] QImage GetNASpriteBig() { return placeholder(Placeholder::NABig); }
    [[nodiscard]] QImage GetUnknown() { return placeholder(Placeholder::Unknown); }
    [[nodiscard]] QImage GetLoading() { return placeholder(Placeholder::Loading); }
    /// The unknown placeholder decoded afresh, for those that hold no resolver (the image cache
    /// shows it for a download that does not decode).
    [[nodiscard]] static QImage decodeUnknown();
    [[nodiscard]] static QString GetNASpriteSmallSource() { return placeholderSource(Placeholder::NASmall); }
    [[nodiscard]] static QString GetNASpriteBigSource() { return placeholderSource(Placeholder::NABig); }
    [[nodiscard]] static QString GetUnknownSource() { return placeholderSource(Placeholder::Unknown); }
    [[nodiscard]] static QString GetLoadingSource() { return placeholderSource(Placeholder::Loading); }

    // The icon getters by kind, as the data sets' users call them.
    [[nodiscard]] QImage GetTrapIcon(const QString& image) { return icon(IconKind::Trap, image); }
    [[nodiscard]] QImage GetMonsterIcon(const QString& image) { return icon(IconKind::Monster, image); }
    [[nodiscard]] QImage GetSharedIcon(const QString& image) { return icon(IconKind::Shared, image); }
    [[nodiscard]] QImage GetPerkIcon(const QString& image) { return icon(IconKind::Perk, image); }
    [[nodiscard]] QImage GetHeroIcon(const QString& image) { return icon(IconKind::Hero, image); }
    [[nodiscard]] QImage GetBRWeapon(const QString& image) { return icon(IconKind::BRWeapon, image); }
    [[nodiscard]] QImage GetBRItem(const QString& image) { return icon(IconKind::BRItem, image); }
    [[nodiscard]] QImage GetBPItem(const QString& image) { return icon(IconKind::BPItem, image); }
    [[nodiscard]] QImage GetMissionIcon(const QString& image) { return icon(IconKind::Mission, image); }
    [[nodiscard]] QString GetTrapIconSource(const QString& image) const { return iconSource(IconKind::Trap, image); }
    [[nodiscard]] QString GetMonsterIconSource(const QString& image) const
    {
        return iconSource(IconKind::Monster, image);
    }
    [[nodiscard]] QString GetSharedIconSource(const QString& image) const
    {
        return iconSource(IconKind::Shared, image);
    }
    [[nodiscard]] QString GetPerkIconSource(const QString& image) const { return iconSource(IconKind::Perk, image); }
    [[nodiscard]] QString GetHeroIconSource(const QString& image) const { return iconSource(IconKind::Hero, image); }
    [[nodiscard]] QString GetBRWeaponSource(const QString& image) const
    {
        return iconSource(IconKind::BRWeapon, image);
    }
    [[nodiscard]] QString GetBRItemSource(const QString& image) const { return iconSource(IconKind::BRItem, image); }
    [[nodiscard]] QString GetBPItemSource(const QString& image) const { return iconSource(IconKind::BPItem, image); }
    [[nodiscard]] QString GetMissionIconSource(const QString& image) const
    {
        return iconSource(IconKind::Mission, image);
    }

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
    /// A rarity card that was resolved once: its picture and where QML finds it.
    struct Card {
        QImage picture;
        QString source;
    };

    [[nodiscard]] static QImage decodePlaceholder(const QString& path);

    QPointer<ImageCache> m_cache;
    QHash<QString, IconDescriptor> m_missionIcons;
    std::array<QImage, 4> m_placeholders;
    QHash<QString, QImage> m_sharedImageCache;
    QHash<QString, Card> m_rarityMap;
};

} // namespace lantern
