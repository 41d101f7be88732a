/*
 * Runs three dependent drop-downs over a shared weapon index and reports the resulting weapon
 * through a callback. A change cascades downwards: categoryChanged refills the types and calls
 * typeChanged, which refills the weapons and calls weaponChanged, which signals and reports. So
 * one change at any level ends in one signal and one callback, with null when nothing fits.
 */
#include "pve/weapons/WeaponPickerSide.h"

#include "app/widgets/AutoCompleteScript.h"
#include "pve/weapons/WeaponBookLabels.h"
#include "pve/weapons/WeaponCatalogueIndex.h"

namespace lantern {

WeaponPickerSide::WeaponPickerSide(const WeaponCatalogueIndex& index, Pick pick, QObject* parent)
    : QObject(parent)
    , m_index(index)
    , m_pick(std::move(pick))
    , m_search(new AutoCompleteScript(this))
{
}

const std::vector<const STWWeapon*>& WeaponPickerSide::categoryWeapons() const
{
    const QStringList& categories = m_index.categories();
    const QString category
        = m_categoryIndex >= 0 && m_categoryIndex < categories.size() ? categories[m_categoryIndex] : QString();
    return m_index.inCategory(category);
}

void WeaponPickerSide::categoryChanged(int i)
{
    m_categoryIndex = i;
    m_typeOptions = WeaponBookLabels::ordered(categoryWeapons(), m_index.categories());
    typeChanged(0);
}

void WeaponPickerSide::typeChanged(int j)
{
    m_typeIndex = j;
    const QString type = j >= 0 && j < m_typeOptions.size() ? m_typeOptions[j] : QString();
    m_weaponOptions.clear();
    // Null marks an index outside the list, which leaves no weapons to offer.
    if (!type.isNull()) {
        for (const STWWeapon* w : categoryWeapons()) {
            if (WeaponBookLabels::label(*w, m_index.categories()).text == type) {
                m_weaponOptions << w->GetNameWithRarity();
            }
        }
    }
    weaponChanged(0);
}

void WeaponPickerSide::weaponChanged(int k)
{
    m_weaponIndex = k;
    // Raised only here, after the upper levels have stored their new lists and indexes, so readers
    // don't see a half-updated cascade.
    Q_EMIT optionsChanged();
    const QString name = k >= 0 && k < m_weaponOptions.size() ? m_weaponOptions[k] : QString();
    const STWWeapon* chosen = nullptr;
    if (!name.isNull()) {
        for (const STWWeapon* w : categoryWeapons()) {
            if (w->GetNameWithRarity() == name) {
                chosen = w;
                break;
            }
        }
    }
    m_pick(chosen);
}

void WeaponPickerSide::picked(const STWWeapon* w)
{
    // Leaves the drop-down lists and indexes as they are and sends no signal.
    m_pick(w);
}

} // namespace lantern
