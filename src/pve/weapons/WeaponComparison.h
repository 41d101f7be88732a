#pragma once

#include "pve/weapons/ComparedWeapon.h"
#include "pve/weapons/NumberText.h"
#include "pve/weapons/OffenseBonus.h"
#include "pve/weapons/Records.h"
#include "pve/weapons/StatComparisonModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace lantern {

class GearPictures;
class RarityPalette;

/// A side-by-side comparison of two weapons: the left weapon `w1`, the right weapon `w2`, and
/// their derived stats with the difference right minus left. Nothing is computed until both
/// sides are set; every change of a side or of the shared offense bonus recomputes everything.
/// The ranged and the melee comparison differ only in their rows.
class WeaponComparison : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The weapons wiring makes it")
    Q_PROPERTY(lantern::ComparedWeapon* left READ left CONSTANT)
    Q_PROPERTY(lantern::ComparedWeapon* right READ right CONSTANT)
    Q_PROPERTY(lantern::StatComparisonModel* rows READ rows CONSTANT)
    Q_PROPERTY(lantern::OffenseBonus* offense READ offense CONSTANT)
    Q_PROPERTY(bool ranged READ ranged CONSTANT)
    /// Both sides are set and the rows show them.
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
public:
    WeaponComparison(bool ranged, OffenseBonus& offense, const GearPictures& pictures, const RarityPalette& palette,
        QObject* parent = nullptr);

    /// Sets the left / right weapon (none leaves that side empty) and recomputes.
    void loadWeapon1(const STWWeapon* w);
    void loadWeapon2(const STWWeapon* w);
    /// The offense field changed: recompute, then store the bonus.
    Q_INVOKABLE void offenseChanged(const QString& text);
    /// Recomputes the heads and every row, once both sides are set.
    void updateStats();

    [[nodiscard]] const std::optional<STWWeapon>& w1() const { return m_w1; }
    [[nodiscard]] const std::optional<STWWeapon>& w2() const { return m_w2; }
    [[nodiscard]] ComparedWeapon* left() const { return m_left; }
    [[nodiscard]] ComparedWeapon* right() const { return m_right; }
    [[nodiscard]] StatComparisonModel* rows() const { return m_rows; }
    [[nodiscard]] OffenseBonus* offense() const { return &m_offense; }
    [[nodiscard]] bool ranged() const { return m_ranged; }
    [[nodiscard]] bool ready() const { return m_ready; }
    /// Numbers are written in this locale (the user's by default).
    void setLocale(const QLocale& locale) { m_numbers = NumberText(locale); }

Q_SIGNALS:
    void readyChanged();

private:
    bool m_ranged;
    OffenseBonus& m_offense;
    const GearPictures& m_pictures;
    const RarityPalette& m_palette;
    ComparedWeapon* m_left;
    ComparedWeapon* m_right;
    StatComparisonModel* m_rows;
    std::optional<STWWeapon> m_w1;
    std::optional<STWWeapon> m_w2;
    bool m_ready = false;
    bool m_leftStale = true;
    bool m_rightStale = true;
    NumberText m_numbers;
};

} // namespace lantern
