#pragma once

#include "app/widgets/AutoCompleteInterface.h"
#include "pve/weapons/WeaponCatalogueIndex.h"
#include "pve/weapons/WeaponComparison.h"
#include "pve/weapons/WeaponPickerSide.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace lantern {

/// The pickers of one comparison view: both sides' drop-downs and name searches over one
/// catalogue, switched together between drop-downs and search. The ranged and the melee view
/// each have one; they differ in the order of their categories and the ids of their searches.
class WeaponPickerScript : public QObject, public AutoCompleteInterface {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The weapons wiring makes it")
    Q_PROPERTY(QStringList categoryOptions READ categoryOptions NOTIFY categoriesChanged)
    Q_PROPERTY(lantern::WeaponPickerSide* side1 READ side1 CONSTANT)
    Q_PROPERTY(lantern::WeaponPickerSide* side2 READ side2 CONSTANT)
    Q_PROPERTY(lantern::WeaponComparison* comparison READ comparison CONSTANT)
    /// Drop-downs shown (true) or search fields shown (false).
    Q_PROPERTY(bool dropDowns READ dropDowns NOTIFY selectorChanged)
    /// Where the results start below the header, in layout units.
    Q_PROPERTY(int resultsTop READ resultsTop NOTIFY selectorChanged)
public:
    static constexpr int kResultsTopDropDowns = 300;
    static constexpr int kResultsTopSearch = 120;

    /// `sortCategories`: sorted categories, else in data order; `id1`/`id2`: the search ids of
    /// the left and right side.
    WeaponPickerScript(
        WeaponComparison& comparison, bool sortCategories, QString id1, QString id2, QObject* parent = nullptr);

    /// Builds the pickers for `weapons`, fills both searches, and picks category 0 on both sides.
    void initDD(std::vector<STWWeapon> weapons);
    /// Shows drop-downs (`dd` true) or search fields.
    void setSelectorMode(bool dd);

    Q_INVOKABLE void wepCat1Changed(int i) { m_side1->categoryChanged(i); }
    Q_INVOKABLE void wepCat2Changed(int i) { m_side2->categoryChanged(i); }
    Q_INVOKABLE void wepType1Changed(int j) { m_side1->typeChanged(j); }
    Q_INVOKABLE void wepType2Changed(int j) { m_side2->typeChanged(j); }
    Q_INVOKABLE void wep1Changed(int k) { m_side1->weaponChanged(k); }
    Q_INVOKABLE void wep2Changed(int k) { m_side2->weaponChanged(k); }
    /// A search field picked `item`; `ac_id` tells which side.
    void ItemSelected(const QString& item, const QString& ac_id) override;

    [[nodiscard]] QStringList categoryOptions() const { return m_index.categories(); }
    [[nodiscard]] WeaponPickerSide* side1() const { return m_side1; }
    [[nodiscard]] WeaponPickerSide* side2() const { return m_side2; }
    [[nodiscard]] WeaponComparison* comparison() const { return &m_comparison; }
    [[nodiscard]] bool dropDowns() const { return m_dropDowns; }
    [[nodiscard]] int resultsTop() const { return m_dropDowns ? kResultsTopDropDowns : kResultsTopSearch; }
    [[nodiscard]] const WeaponCatalogueIndex& index() const { return m_index; }

Q_SIGNALS:
    void categoriesChanged();
    void selectorChanged();

private:
    WeaponComparison& m_comparison;
    bool m_sortCategories;
    QString m_id1;
    QString m_id2;
    WeaponCatalogueIndex m_index;
    WeaponPickerSide* m_side1;
    WeaponPickerSide* m_side2;
    bool m_dropDowns = true;
};

} // namespace lantern
