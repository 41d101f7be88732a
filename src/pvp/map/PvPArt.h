#pragma once

#include <QColor>
#include <QString>

namespace lantern {

/// The pictures and colours the map and the arsenal take from the shared resolvers, as QML image
/// sources. An interface, so that the views' controllers are tested with pictures of their own
/// and the shared resolvers can become instances without touching them.
class PvPArt {
public:
    virtual ~PvPArt() = default;
    /// A shared icon (map markers and layers).
    [[nodiscard]] virtual QString sharedIcon(const QString& name) = 0;
    /// Loads a shared icon ahead of its first showing (and starts its download when not shipped).
    virtual void warmSharedIcon(const QString& name) = 0;
    [[nodiscard]] virtual QString brWeapon(const QString& name) = 0;
    [[nodiscard]] virtual QString brItem(const QString& name) = 0;
    /// The card behind a picture of the given rarity.
    [[nodiscard]] virtual QString rarityCard(const QString& rarity) = 0;
    /// The "unknown" placeholder that the weapon and item getters fall back to.
    [[nodiscard]] virtual QString unknown() = 0;
    /// A shipped picture by its path without extension ("Images/Map/island").
    [[nodiscard]] virtual QString shipped(const QString& path) = 0;
    [[nodiscard]] virtual QColor rarityColor(const QString& rarity) = 0;
};

} // namespace lantern
