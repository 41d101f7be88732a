/*
 * Feeds one weapon index to both sides of a comparison and routes what they pick to the matching
 * slot of the comparison. initDD rebuilds the index first, since the searches and both sides read
 * it, then restarts each side at category 0, which runs down to a weapon or to none. Search picks
 * come back through ItemSelected and skip the drop-downs.
 */
#include "pve/weapons/WeaponPickerScript.h"

#include "app/widgets/AutoCompleteScript.h"
#include "pve/weapons/WeaponComparison.h"

namespace lantern {

WeaponPickerScript::WeaponPickerScript(
    WeaponComparison& comparison, bool sortCategories, QString id1, QString id2, QObject* parent)
    : QObject(parent)
    , m_comparison(comparison)
    , m_sortCategories(sortCategories)
    , m_id1(std::move(id1))
    , m_id2(std::move(id2))
    , m_side1(new WeaponPickerSide(
          m_index, [this](const STWWeapon* w) { m_comparison.loadWeapon1(w); }, this))
    , m_side2(new WeaponPickerSide(
          m_index, [this](const STWWeapon* w) { m_comparison.loadWeapon2(w); }, this))
{
}

void WeaponPickerScript::initDD(std::vector<STWWeapon> weapons)
{
    m_index.build(std::move(weapons), m_sortCategories);
    m_side1->search()->SetItems(m_index.names(), this, m_id1);
    m_side2->search()->SetItems(m_index.names(), this, m_id2);
    Q_EMIT categoriesChanged();
    m_side1->categoryChanged(0);
    m_side2->categoryChanged(0);
}

void WeaponPickerScript::setSelectorMode(bool dd)
{
    if (m_dropDowns != dd) {
        m_dropDowns = dd;
        Q_EMIT selectorChanged();
    }
}

// Tells the sides apart by the search ids given to SetItems; an id of neither side changes
// nothing.
void WeaponPickerScript::ItemSelected(const QString& item, const QString& ac_id)
{
    if (ac_id == m_id1) {
        m_side1->picked(m_index.byName(item));
    } else if (ac_id == m_id2) {
        m_side2->picked(m_index.byName(item));
    }
}

} // namespace lantern
