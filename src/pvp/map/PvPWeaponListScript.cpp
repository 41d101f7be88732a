/*
 * Drives the comparison of two weapons. A drop-down change or a picture tap sets the weapon of one
 * side, and updateStats then refreshes the name plates and statistic rows once both sides have a
 * weapon. The first loadAndShow builds the categories and the picker from the stored families and
 * selects the first entry on both sides, so initList has to come before it. Drop-down changes pass
 * through weaponChanged, picker taps through weaponPicked.
 */
#include "pvp/map/PvPWeaponListScript.h"

#include "app/Panel.h"
#include "pvp/map/NumberText.h"
#include "pvp/map/PvPArt.h"

#include <algorithm>
#include <cmath>

namespace lantern {
namespace {

    double round2(double value)
    {
        // Rounds to hundredths, halves away from zero: 1.239 becomes 123.9, then 124, then 1.24.
        return std::round(value * 100) / 100;
    }

} // namespace

PvPWeaponListScript::PvPWeaponListScript(
    PvPArt& art, Scheduler& scheduler, Panel* panel, Panel* pickerPanel, QObject* parent)
    : QObject(parent)
    , m_art(art)
    , m_panel(panel)
    , m_picker(art, scheduler, pickerPanel)
{
}

Panel* PvPWeaponListScript::panel() const
{
    return m_panel;
}

void PvPWeaponListScript::initList(std::vector<PvPWeaponType> weaponTypes)
{
    m_weaponTypes = std::move(weaponTypes);
}

void PvPWeaponListScript::loadAndShow()
{
    if (!m_loaded) {
        // The order matters: the category changes look up names in m_categories, which initDD
        // fills, and selectorModeImg needs the weapons they select to set the pictures.
        initDD();
        initImgSelector();
        wepCat1Changed(0);
        wepCat2Changed(0);
        // Set before the signal, because the loaded property is announced by categoriesChanged
        // too.
        m_loaded = true;
        Q_EMIT categoriesChanged();
        selectorModeImg();
    }
    if (m_panel) {
        m_panel->open();
    }
}

void PvPWeaponListScript::initDD()
{
    m_categories.clear();
    for (const PvPWeaponType& type : m_weaponTypes) {
        m_categories << type.name;
    }
    Q_EMIT categoriesChanged();
}

void PvPWeaponListScript::initImgSelector()
{
    m_picker.init(m_weaponTypes, this);
}

// Lists the rarities of the chosen category and selects the first. A category index out of range
// leaves the options empty, which makes weaponChanged clear the side's weapon.
void PvPWeaponListScript::initWepList(PvPWeaponSide& side, int categoryIndex)
{
    QStringList rarities;
    if (categoryIndex >= 0 && categoryIndex < m_categories.size()) {
        const QString& category = m_categories.at(categoryIndex);
        for (const PvPWeaponType& type : m_weaponTypes) {
            if (type.name == category) {
                for (const PvPWeapon& weapon : type.weapons) {
                    rarities << weapon.rarity;
                }
            }
        }
    }
    // Has to precede weaponChanged, which reads the category and options back from the side.
    side.setSelection(categoryIndex, rarities, 0);
    weaponChanged(side, 0);
}

void PvPWeaponListScript::wepCat1Changed(int index)
{
    initWepList(m_side1, index);
}

void PvPWeaponListScript::wepCat2Changed(int index)
{
    initWepList(m_side2, index);
}

void PvPWeaponListScript::wep1Changed(int index)
{
    weaponChanged(m_side1, index);
}

void PvPWeaponListScript::wep2Changed(int index)
{
    weaponChanged(m_side2, index);
}

void PvPWeaponListScript::weaponChanged(PvPWeaponSide& side, int index)
{
    side.setWeaponIndex(index);
    const int category = side.categoryIndex();
    const QStringList options = side.weaponOptions();
    // The index may not fit the options, for instance 0 on an empty list; the side then holds no
    // weapon.
    if (category >= 0 && category < m_categories.size() && index >= 0 && index < options.size()) {
        side.setWeapon(getWeapon(m_categories.at(category), options.at(index)));
    } else {
        side.setWeapon(std::nullopt);
    }
    updateStats();
}

std::optional<PvPWeapon> PvPWeaponListScript::getWeapon(const QString& category, const QString& rarity) const
{
    for (const PvPWeaponType& type : m_weaponTypes) {
        if (type.name != category) {
            continue;
        }
        for (const PvPWeapon& weapon : type.weapons) {
            if (weapon.rarity == rarity) {
                return weapon;
            }
        }
    }
    return std::nullopt;
}

void PvPWeaponListScript::selectorModeImg()
{
    m_imageSelector = true;
    Q_EMIT selectorChanged();
    // Drop-down changes do not touch the pictures, so both are brought up to date when the picture
    // selector appears.
    updateWepImg(true);
    updateWepImg(false);
}

void PvPWeaponListScript::selectorModeDD()
{
    m_imageSelector = false;
    Q_EMIT selectorChanged();
}

void PvPWeaponListScript::pickWeapon(bool isWeapon1)
{
    m_picker.show(isWeapon1);
}

void PvPWeaponListScript::weaponPicked(bool isWep1, const PvPWeapon& weapon)
{
    // The weapon is stored first because the picture and the statistics are both read from the
    // side. The drop-down selection stays as it was.
    side(isWep1).setWeapon(weapon);
    updateWepImg(isWep1);
    updateStats();
}

void PvPWeaponListScript::updateWepImg(bool isWep1)
{
    PvPWeaponSide& s = side(isWep1);
    // A side without a weapon keeps its last picture.
    if (const auto& weapon = s.weapon()) {
        s.setPicture(m_art.brWeapon(weapon->img), m_art.rarityCard(weapon->rarity));
    }
}

void PvPWeaponListScript::updateStats()
{
    // Both optionals are dereferenced below, so the plates and rows stay unchanged until each side
    // has a weapon.
    if (!bothChosen()) {
        return;
    }
    const PvPWeapon& w1 = *m_side1.weapon();
    const PvPWeapon& w2 = *m_side2.weapon();
    m_side1.setPlate(w1.name, m_art.rarityColor(w1.rarity));
    m_side2.setPlate(w2.name, m_art.rarityColor(w2.rarity));
    m_stats.setRows(statRows(w1, w2));
    Q_EMIT statsUpdated();
}

// Works on the rounded values, so text, verdict and bars agree. Reload 2.5 against 2.1 gives d =
// -0.4; as lower is better the verdict is 1, and the bars are 1 and 2.1 / 2.5 = 0.84.
PvPStatRow PvPWeaponListScript::stat(
    const QString& title, double value1, double value2, bool lowerIsBetter, bool invert)
{
    PvPStatRow row;
    row.title = title;
    row.lowerIsBetter = lowerIsBetter;
    const double r1 = round2(value1);
    const double r2 = round2(value2);
    row.value1 = shortestNumber(r1);
    row.value2 = shortestNumber(r2);
    // Rounded again because subtracting doubles leaves tiny remainders: 0.3 - 0.1 is not exactly
    // 0.2.
    const double d = round2(r2 - r1);
    row.difference = (d > 0 ? QStringLiteral("+") : QString()) + shortestNumber(d);
    // Only the verdict is turned round, not the printed difference: range 1 against 50 prints a
    // plus sign for 49 but gives verdict -1.
    const double test = invert ? -d : d;
    if (d == 0) {
        row.verdict = 0;
    } else {
        row.verdict = ((test > 0 && !lowerIsBetter) || (test < 0 && lowerIsBetter)) ? 1 : -1;
    }
    // Two zero values would divide by zero, so both bars are then 0.
    const double most = std::max(std::abs(r1), std::abs(r2));
    row.bar1 = most > 0 ? std::abs(r1) / most : 0;
    row.bar2 = most > 0 ? std::abs(r2) / most : 0;
    return row;
}

std::vector<PvPStatRow> PvPWeaponListScript::statRows(const PvPWeapon& w1, const PvPWeapon& w2)
{
    // The number of rows is fixed, so after the first comparison setRows refreshes the table in
    // place. Damage per second is multiplied from the unrounded values and rounded only in stat.
    return {
        stat(QStringLiteral("Damage per second"), w1.damage * w1.fireRate, w2.damage * w2.fireRate, false),
        stat(QStringLiteral("Damage"), w1.damage, w2.damage, false),
        stat(QStringLiteral("Fire Rate"), w1.fireRate, w2.fireRate, false),
        stat(QStringLiteral("Mag Size"), w1.magSize, w2.magSize, false),
        stat(QStringLiteral("Reload"), w1.reload, w2.reload, true),
        // A range of exactly 1 on weapon 1 reads the other way round.
        stat(QStringLiteral("Range"), w1.range, w2.range, false, w1.range == 1),
        stat(QStringLiteral("Headshot Dmg"), w1.headshotDamage, w2.headshotDamage, false),
        stat(QStringLiteral("Environment Dmg"), w1.envDamage, w2.envDamage, false),
        stat(QStringLiteral("Spread Base"), w1.spreadBase, w2.spreadBase, true),
        stat(QStringLiteral("Recoil Horizontal"), w1.recoilHorizontal, w2.recoilHorizontal, true),
        stat(QStringLiteral("Recoil Vertical"), w1.recoilVertical, w2.recoilVertical, true),
    };
}

} // namespace lantern
