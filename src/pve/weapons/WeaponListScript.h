#pragma once

#include "pve/weapons/MeleeWeaponListScript.h"
#include "pve/weapons/WeaponComparisonScript.h"
#include "pve/weapons/WeaponPickerScript.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace lantern {

class Panel;

/// The weapon comparison screen: holds the catalogue the data store handed over, splits it into
/// ranged and melee weapons when the screen first opens after a load, and owns the ranged
/// pickers (sorted categories, searches "r1" and "r2"); the melee pickers are built alongside.
class WeaponListScript final : public lantern::WeaponPickerScript {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The weapons wiring makes it")
    Q_PROPERTY(lantern::MeleeWeaponListScript* melee READ melee CONSTANT)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    /// The label of the button that switches to the other kind of picker.
    Q_PROPERTY(QString selectorSwitchText READ selectorSwitchText NOTIFY selectorChanged)
public:
    static constexpr const char* kToSearch = "Search by name";
    static constexpr const char* kToDropDowns = "Pick from lists";

    WeaponListScript(
        WeaponComparisonScript& ranged, MeleeWeaponListScript& melee, Panel* screen, QObject* parent = nullptr);

    /// The data store's hand-over of "stw_weapons": kept; the pickers are rebuilt at the next opening.
    void initList(std::vector<STWWeapon> stwWeapons);
    /// The menu button: builds the pickers when needed, then opens the screen.
    Q_INVOKABLE void loadAndShow();
    /// Switches both views between drop-downs (`dd` true) and search fields.
    Q_INVOKABLE void SetSelector(bool dd);
    /// The switch button: the other kind of picker.
    Q_INVOKABLE void toggleSelector() { SetSelector(!dropDowns()); }

    [[nodiscard]] MeleeWeaponListScript* melee() const { return &m_melee; }
    [[nodiscard]] bool loaded() const { return m_loaded; }
    [[nodiscard]] QString selectorSwitchText() const
    {
        return QString::fromLatin1(dropDowns() ? kToSearch : kToDropDowns);
    }
    [[nodiscard]] const std::vector<STWWeapon>& stwWeapons() const { return m_stwWeapons; }

Q_SIGNALS:
    void loadedChanged();

private:
    MeleeWeaponListScript& m_melee;
    QPointer<Panel> m_screen;
    std::vector<STWWeapon> m_stwWeapons;
    bool m_loaded = false;
};

} // namespace lantern
