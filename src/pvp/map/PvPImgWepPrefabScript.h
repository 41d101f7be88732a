#pragma once

#include "pvp/map/Records.h"

#include <QString>

namespace lantern {

class PvPArt;

/// One cell of the arsenal's picture pickers: a weapon or an item shown as its icon on the card
/// of its rarity, with a "vaulted" badge for what is no longer in the game.
class PvPImgWepPrefabScript {
public:
    void init(const PvPWeapon& weapon, PvPArt& art);
    void init(const PvPItem& item, PvPArt& art);
    /// Asks for the icon again, for icons that arrived after the picker was built. True when the
    /// picture changed.
    bool reloadIcon(PvPArt& art);

    [[nodiscard]] bool isWeapon() const { return m_isWeapon; }
    [[nodiscard]] const PvPWeapon& weapon() const { return m_weapon; }
    [[nodiscard]] const PvPItem& item() const { return m_item; }
    [[nodiscard]] const QString& icon() const { return m_icon; }
    [[nodiscard]] const QString& card() const { return m_card; }
    [[nodiscard]] const QString& name() const { return m_isWeapon ? m_weapon.name : m_item.name; }
    [[nodiscard]] const QString& rarity() const { return m_isWeapon ? m_weapon.rarity : m_item.rarity; }
    [[nodiscard]] bool vaulted() const { return m_isWeapon ? m_weapon.vaulted : m_item.vaulted; }

private:
    [[nodiscard]] QString lookUp(PvPArt& art) const;

    bool m_isWeapon = true;
    PvPWeapon m_weapon;
    PvPItem m_item;
    QString m_icon;
    QString m_card;
};

} // namespace lantern
