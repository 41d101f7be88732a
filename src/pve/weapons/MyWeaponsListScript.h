#pragma once

#include "pve/weapons/Records.h"
#include "pve/weapons/WeaponGroupScript.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace lantern {

class Panel;
class PrefStore;
class RarityPalette;

/// The owned-weapon list: the weapons of one category, grouped by collection-book page, each
/// with its owned and booked ticks. Built on the first opening after each catalogue load.
class MyWeaponsListScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The weapons wiring makes it")
    Q_PROPERTY(QStringList categoryOptions READ categoryOptions NOTIFY categoriesChanged)
    Q_PROPERTY(int categoryIndex READ categoryIndex NOTIFY groupsChanged)
    Q_PROPERTY(QQmlListProperty<lantern::WeaponGroupScript> groups READ groupsList NOTIFY groupsChanged)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY groupsChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY categoriesChanged)
public:
    /// The gap below each group.
    static constexpr double kGroupGap = 25;

    MyWeaponsListScript(PrefStore& prefs, const RarityPalette& palette, Panel* panel, QObject* parent = nullptr);

    /// The data store's hand-over of "stw_weapons": kept; the list is rebuilt at the next opening.
    void initList(std::vector<STWWeapon> weapons);
    /// The menu button: builds the list when needed, then opens it.
    Q_INVOKABLE void loadAndShow();
    /// Category picker entry `index`.
    Q_INVOKABLE void myWepCategoryChanged(int index);
    /// Reads every shown row's ticks again.
    void refreshFlags();

    [[nodiscard]] QStringList categoryOptions() const { return m_categories; }
    [[nodiscard]] int categoryIndex() const { return m_categoryIndex; }
    [[nodiscard]] QList<WeaponGroupScript*> groups() const { return m_groups; }
    [[nodiscard]] QQmlListProperty<WeaponGroupScript> groupsList() { return { this, &m_groups }; }
    [[nodiscard]] double contentHeight() const { return m_contentHeight; }
    [[nodiscard]] bool loaded() const { return m_loaded; }
    [[nodiscard]] const std::vector<STWWeapon>& weapons() const { return m_weapons; }

Q_SIGNALS:
    void categoriesChanged();
    void groupsChanged();
    /// The rows were rebuilt; the view scrolls back to the top.
    void scrollToTop();

private:
    void addMyWeps(const std::vector<const STWWeapon*>& weapons);
    void removeGroups();

    PrefStore& m_prefs;
    const RarityPalette& m_palette;
    QPointer<Panel> m_panel;
    std::vector<STWWeapon> m_weapons; // as last handed over
    std::vector<STWWeapon> m_built; // what the shown list was built from
    QStringList m_categories;
    std::vector<std::vector<const STWWeapon*>> m_categoryMap; // into m_built, by the index in m_categories
    QList<WeaponGroupScript*> m_groups;
    int m_categoryIndex = -1;
    double m_contentHeight = 0;
    bool m_loaded = false;
};

} // namespace lantern
