#pragma once

#include "app/Panel.h"
#include "pvp/map/PvPPickWeaponDialogScript.h"
#include "pvp/map/PvPStatTable.h"
#include "pvp/map/PvPWeaponSide.h"
#include "pvp/map/Records.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

namespace lantern {

class PvPArt;
class Scheduler;

/// The arsenal's weapon comparison: two weapons side by side, chosen by category and rarity from
/// drop-downs or from the picture picker, and eleven statistics with both values, the signed
/// difference, whether weapon 2 is better or worse on it, and bars for both values.
class PvPWeaponListScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its wiring")
    Q_PROPERTY(QStringList categories READ categories NOTIFY categoriesChanged)
    Q_PROPERTY(lantern::PvPWeaponSide* side1 READ side1Object CONSTANT)
    Q_PROPERTY(lantern::PvPWeaponSide* side2 READ side2Object CONSTANT)
    Q_PROPERTY(lantern::PvPStatTable* stats READ statsObject CONSTANT)
    Q_PROPERTY(lantern::PvPPickWeaponDialogScript* picker READ pickerObject CONSTANT)
    Q_PROPERTY(bool imageSelector READ imageSelector NOTIFY selectorChanged)
    Q_PROPERTY(bool bothChosen READ bothChosen NOTIFY statsUpdated)
    Q_PROPERTY(bool loaded READ loaded NOTIFY categoriesChanged)
    Q_PROPERTY(lantern::Panel* panel READ panel CONSTANT)
public:
    PvPWeaponListScript(PvPArt& art, Scheduler& scheduler, Panel* panel, Panel* pickerPanel, QObject* parent = nullptr);

    /// The weapon families (the data store); the drop-downs and the picker keep what they were
    /// built from.
    void initList(std::vector<PvPWeaponType> weaponTypes);
    /// The menu's entry point: builds the drop-downs and the picker on the first call.
    Q_INVOKABLE void loadAndShow();
    Q_INVOKABLE void wepCat1Changed(int index);
    Q_INVOKABLE void wepCat2Changed(int index);
    Q_INVOKABLE void wep1Changed(int index);
    Q_INVOKABLE void wep2Changed(int index);
    /// Switches to the picture selector (and shows both weapons' pictures) or to the drop-downs.
    Q_INVOKABLE void selectorModeImg();
    Q_INVOKABLE void selectorModeDD();
    /// Opens the picture picker for one side.
    Q_INVOKABLE void pickWeapon(bool isWeapon1);
    /// The picker chose a weapon for one side.
    void weaponPicked(bool isWep1, const PvPWeapon& weapon);

    /// The first weapon of exactly `rarity` in the first family named `category` that has one.
    [[nodiscard]] std::optional<PvPWeapon> getWeapon(const QString& category, const QString& rarity) const;
    /// One statistic row: values rounded to two decimals, the difference signed, the verdict
    /// from whether lower is better (turned round when `invert`).
    [[nodiscard]] static PvPStatRow stat(
        const QString& title, double value1, double value2, bool lowerIsBetter, bool invert = false);
    /// The eleven rows for two weapons.
    [[nodiscard]] static std::vector<PvPStatRow> statRows(const PvPWeapon& w1, const PvPWeapon& w2);

    [[nodiscard]] const std::vector<PvPWeaponType>& weaponTypes() const { return m_weaponTypes; }
    [[nodiscard]] QStringList categories() const { return m_categories; }
    [[nodiscard]] PvPWeaponSide& side(bool isWeapon1) { return isWeapon1 ? m_side1 : m_side2; }
    [[nodiscard]] PvPStatTable& stats() { return m_stats; }
    [[nodiscard]] PvPPickWeaponDialogScript& picker() { return m_picker; }
    [[nodiscard]] bool imageSelector() const { return m_imageSelector; }
    [[nodiscard]] bool bothChosen() const { return m_side1.chosen() && m_side2.chosen(); }
    [[nodiscard]] bool loaded() const { return m_loaded; }
    [[nodiscard]] Panel* panel() const;

Q_SIGNALS:
    void categoriesChanged();
    void selectorChanged();
    void statsUpdated();

private:
    void initDD();
    void initImgSelector();
    void initWepList(PvPWeaponSide& side, int categoryIndex);
    void weaponChanged(PvPWeaponSide& side, int index);
    void updateWepImg(bool isWep1);
    void updateStats();
    [[nodiscard]] PvPWeaponSide* side1Object() { return &m_side1; }
    [[nodiscard]] PvPWeaponSide* side2Object() { return &m_side2; }
    [[nodiscard]] PvPStatTable* statsObject() { return &m_stats; }
    [[nodiscard]] PvPPickWeaponDialogScript* pickerObject() { return &m_picker; }

    PvPArt& m_art;
    QPointer<Panel> m_panel;
    std::vector<PvPWeaponType> m_weaponTypes;
    QStringList m_categories;
    PvPWeaponSide m_side1;
    PvPWeaponSide m_side2;
    PvPStatTable m_stats;
    PvPPickWeaponDialogScript m_picker;
    bool m_loaded = false;
    bool m_imageSelector = false;
};

} // namespace lantern
