/*
 * Holds the view state of one comparison side in four groups: selection, weapon, name plate and
 * picture. Each group has its own setter and signal, and none updates another, so the owner must
 * set the plate and picture itself after changing the weapon.
 */
#pragma once

#include "pvp/map/Records.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace lantern {

/// One side of the weapon comparison as the view shows it: the selected category and rarity,
/// the weapon chosen (none while the selection names no weapon), its name plate and its picture.
class PvPWeaponSide : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its wiring")
    Q_PROPERTY(int categoryIndex READ categoryIndex NOTIFY selectionChanged)
    Q_PROPERTY(QStringList weaponOptions READ weaponOptions NOTIFY selectionChanged)
    Q_PROPERTY(int weaponIndex READ weaponIndex NOTIFY selectionChanged)
    Q_PROPERTY(bool chosen READ chosen NOTIFY weaponChanged)
    Q_PROPERTY(QString name READ name NOTIFY plateChanged)
    Q_PROPERTY(QColor color READ color NOTIFY plateChanged)
    Q_PROPERTY(QString icon READ icon NOTIFY pictureChanged)
    Q_PROPERTY(QString card READ card NOTIFY pictureChanged)
public:
    using QObject::QObject;

    // Sets all three together under one signal, so the view does not see a new category with old
    // options.
    void setSelection(int categoryIndex, QStringList weaponOptions, int weaponIndex);
    // The index is stored unchecked; the caller tests it against the options.
    void setWeaponIndex(int index);
    // Passing nullopt clears the weapon, and chosen then turns false.
    void setWeapon(std::optional<PvPWeapon> weapon);
    void setPlate(const QString& name, const QColor& color);
    void setPicture(const QString& icon, const QString& card);

    [[nodiscard]] int categoryIndex() const { return m_categoryIndex; }
    [[nodiscard]] QStringList weaponOptions() const { return m_weaponOptions; }
    [[nodiscard]] int weaponIndex() const { return m_weaponIndex; }
    [[nodiscard]] bool chosen() const { return m_weapon.has_value(); }
    // Refers to the member itself, so a later setWeapon changes what the reference shows.
    [[nodiscard]] const std::optional<PvPWeapon>& weapon() const { return m_weapon; }
    [[nodiscard]] QString name() const { return m_name; }
    [[nodiscard]] QColor color() const { return m_color; }
    [[nodiscard]] QString icon() const { return m_icon; }
    [[nodiscard]] QString card() const { return m_card; }

Q_SIGNALS:
    void selectionChanged();
    void weaponChanged();
    void plateChanged();
    void pictureChanged();

private:
    int m_categoryIndex = 0;
    QStringList m_weaponOptions;
    // Position in m_weaponOptions.
    int m_weaponIndex = 0;
    std::optional<PvPWeapon> m_weapon;
    QString m_name;
    QColor m_color;
    QString m_icon;
    QString m_card;
};

} // namespace lantern
