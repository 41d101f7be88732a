#pragma once

#include "pve/heroes/Records.h"

#include <QObject>

namespace lantern {

class PrefStore;

/// The player's owned and booked ticks of heroes, per rarity, in the preference store under the
/// keys the hero record derives. A tick is written the moment it is made, so it survives the app
/// being killed right after; views that show ticks hear of every change.
class HeroTicks : public QObject {
    Q_OBJECT
public:
    explicit HeroTicks(PrefStore& prefs, QObject* parent = nullptr);

    [[nodiscard]] bool isOwned(const HeroV2& hero, int rarity) const;
    [[nodiscard]] bool isBooked(const HeroV2& hero, int rarity) const;
    /// Stores 1 or 0 (never removes the key).
    void setOwned(const HeroV2& hero, int rarity, bool on);
    void setBooked(const HeroV2& hero, int rarity, bool on);

Q_SIGNALS:
    void ticksChanged(const QString& heroName);

private:
    void store(const QString& key, const QString& heroName, bool on);

    PrefStore& m_prefs;
};

} // namespace lantern
