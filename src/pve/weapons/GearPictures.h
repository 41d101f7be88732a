#pragma once

#include <QSize>
#include <QString>

namespace lantern {

/// A picture as a view shows it: where QML finds it and its natural size.
struct PictureRef {
    QString source;
    QSize size;
};

/// The pictures the weapon, trap and monster views show, by the names their data sets give.
/// The controllers ask through this seam rather than the shared resolver, so a test can hand in
/// its own pictures and the resolver can become an instance without touching them.
class GearPictures {
public:
    virtual ~GearPictures() = default;
    /// A crafting resource's picture; empty when none is shipped for that name.
    [[nodiscard]] virtual QString resource(const QString& name) const = 0;
    /// The ammunition picture of a ranged weapon.
    [[nodiscard]] virtual QString ammo(const QString& ammoType) const = 0;
    /// The picture of a weapon category ("Assault Rifles"), used as the weapon's picture.
    [[nodiscard]] virtual QString itemType(const QString& category) const = 0;
    [[nodiscard]] virtual QString trapIcon(const QString& img) const = 0;
    /// A monster's picture by its icon name, with the size it is drawn at.
    [[nodiscard]] virtual PictureRef monsterIcon(const QString& name) const = 0;
};

} // namespace lantern
