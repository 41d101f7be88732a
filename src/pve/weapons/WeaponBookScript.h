#pragma once

#include "pve/weapons/GearFlags.h"
#include "pve/weapons/Records.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class RarityPalette;

/// One weapon row of the owned-gear lists: the weapon's name on its rarity's colour, with an
/// owned toggle and, unless the weapon is unique, a booked toggle.
class WeaponBookScript : public lantern::GearFlags {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The weapons wiring makes it")
    /// The name, with the collection-book page on a second line in small black type when asked for.
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString weaponName READ weaponName CONSTANT)
    /// The collection-book page when the row shows it, else empty; the view writes it in its own
    /// smaller type, readable on a phone, rather than the name's size tag.
    Q_PROPERTY(QString page READ page CONSTANT)
    Q_PROPERTY(QString rarity READ rarity CONSTANT)
    Q_PROPERTY(QColor color READ color CONSTANT)
    Q_PROPERTY(bool bookedVisible READ bookedVisible CONSTANT)
public:
    static constexpr const char* kPageLinePrefix
        = "\n<color=\"black\"><size=-16><font=\"Burbank Big Regular Black SDF\">";
    static constexpr const char* kPageLineSuffix = "</font></size></color>";

    WeaponBookScript(PrefStore& prefs, const RarityPalette& palette, QObject* parent = nullptr);

    /// Fills the row for `weapon`; `includeSource` adds its collection-book page line.
    void init(const STWWeapon& weapon, bool includeSource);
    /// The toggles changed: store the new state at once.
    Q_INVOKABLE void ownedChanged(bool on) { setOwned(on); }
    Q_INVOKABLE void bookChanged(bool on) { setBooked(on); }

    [[nodiscard]] QString name() const { return m_name; }
    [[nodiscard]] QString weaponName() const { return m_weaponName; }
    [[nodiscard]] QString page() const { return m_page; }
    [[nodiscard]] QString rarity() const { return m_rarity; }
    [[nodiscard]] QColor color() const { return m_color; }
    [[nodiscard]] bool bookedVisible() const { return m_bookedVisible; }

private:
    const RarityPalette& m_palette;
    QString m_name;
    QString m_weaponName;
    QString m_page;
    QString m_rarity;
    QColor m_color;
    bool m_bookedVisible = true;
};

} // namespace lantern
