/*
 * Holds a snapshot of one weapon for QML to bind to. show() is the only writer of the fields; the
 * getters just return them, and all properties share one change signal. The values are held as
 * copies, so the weapon passed to show() need not outlive the call.
 */
#pragma once

#include "pve/weapons/Records.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class GearPictures;
class RarityPalette;

/// The head of one side of a weapon comparison: the weapon's name on its rarity's colour, its
/// picture, its ingredients and, for ranged weapons, its ammunition.
class ComparedWeapon : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The weapons wiring makes it")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString rarity READ rarity NOTIFY changed)
    Q_PROPERTY(QColor nameColor READ nameColor NOTIFY changed)
    Q_PROPERTY(QString picture READ picture NOTIFY changed)
    Q_PROPERTY(bool ammoVisible READ ammoVisible NOTIFY changed)
    Q_PROPERTY(QString ammoPicture READ ammoPicture NOTIFY changed)
    Q_PROPERTY(QString ammoType READ ammoType NOTIFY changed)
    Q_PROPERTY(QVariantList ingredients READ ingredients NOTIFY changed)
public:
    using QObject::QObject;

    /// Shows `w`; `withAmmo` adds its ammunition picture.
    void show(const STWWeapon& w, bool withAmmo, const GearPictures& pictures, const RarityPalette& palette);

    // False until the first show(); nothing sets it back afterwards.
    [[nodiscard]] bool shown() const { return m_shown; }
    [[nodiscard]] QString name() const { return m_name; }
    [[nodiscard]] QString rarity() const { return m_rarity; }
    [[nodiscard]] QColor nameColor() const { return m_nameColor; }
    [[nodiscard]] QString picture() const { return m_picture; }
    [[nodiscard]] bool ammoVisible() const { return m_ammoVisible; }
    [[nodiscard]] QString ammoPicture() const { return m_ammoPicture; }
    [[nodiscard]] QString ammoType() const { return m_ammoType; }
    [[nodiscard]] QVariantList ingredients() const { return m_ingredients; }

Q_SIGNALS:
    // One signal serves all nine properties. show() emits it without comparing old and new values,
    // so showing the same weapon twice notifies twice.
    void changed();

private:
    bool m_shown = false;
    QString m_name;
    QString m_rarity;
    // An invalid colour until show() has run.
    QColor m_nameColor;
    QString m_picture;
    bool m_ammoVisible = false;
    QString m_ammoPicture;
    QString m_ammoType;
    // One map per ingredient, as built by IngredientSlots::fill() without a slot limit.
    QVariantList m_ingredients;
};

} // namespace lantern
