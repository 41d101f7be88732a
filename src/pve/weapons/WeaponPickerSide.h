#pragma once

#include "app/widgets/AutoCompleteScript.h"
#include "pve/weapons/Records.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace lantern {

class WeaponCatalogueIndex;

/// The pickers of one side of a comparison: three cascading drop-downs (category, type, weapon)
/// and a name search. Picking a category fills the types and picks the first; picking a type
/// fills the weapons and picks the first; picking a weapon hands it to the comparison.
class WeaponPickerSide : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The weapons wiring makes it")
    Q_PROPERTY(QStringList typeOptions READ typeOptions NOTIFY optionsChanged)
    Q_PROPERTY(QStringList weaponOptions READ weaponOptions NOTIFY optionsChanged)
    Q_PROPERTY(int categoryIndex READ categoryIndex NOTIFY optionsChanged)
    Q_PROPERTY(int typeIndex READ typeIndex NOTIFY optionsChanged)
    Q_PROPERTY(int weaponIndex READ weaponIndex NOTIFY optionsChanged)
    Q_PROPERTY(lantern::AutoCompleteScript* search READ search CONSTANT)
public:
    using Pick = std::function<void(const STWWeapon*)>;

    WeaponPickerSide(const WeaponCatalogueIndex& index, Pick pick, QObject* parent = nullptr);

    /// Category picker entry `i`: fills the types and picks type 0.
    Q_INVOKABLE void categoryChanged(int i);
    /// Type picker entry `j`: fills the weapons of that type and picks weapon 0.
    Q_INVOKABLE void typeChanged(int j);
    /// Weapon picker entry `k`: the first weapon of the category with that name, or none.
    Q_INVOKABLE void weaponChanged(int k);
    /// The search field picked a weapon (none when the name is unknown).
    void picked(const STWWeapon* w);

    [[nodiscard]] QStringList typeOptions() const { return m_typeOptions; }
    [[nodiscard]] QStringList weaponOptions() const { return m_weaponOptions; }
    [[nodiscard]] int categoryIndex() const { return m_categoryIndex; }
    [[nodiscard]] int typeIndex() const { return m_typeIndex; }
    [[nodiscard]] int weaponIndex() const { return m_weaponIndex; }
    [[nodiscard]] AutoCompleteScript* search() const { return m_search; }

Q_SIGNALS:
    void optionsChanged();

private:
    [[nodiscard]] const std::vector<const STWWeapon*>& categoryWeapons() const;

    const WeaponCatalogueIndex& m_index;
    Pick m_pick;
    AutoCompleteScript* m_search;
    QStringList m_typeOptions;
    QStringList m_weaponOptions;
    int m_categoryIndex = -1;
    int m_typeIndex = -1;
    int m_weaponIndex = -1;
};

} // namespace lantern
