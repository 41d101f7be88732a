#pragma once

#include "pve/collection/Records.h"
#include "pve/collection/SquadPanelScript.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <vector>

namespace lantern {

class Panel;

/// The owned-squad screen: four tab pages (0 mythic leads, 1 lead survivors, 2 survivors,
/// 3 defenders) of panels whose toggles tick owned and booked. Built on its first opening from
/// the lead and defender lists and kept for the rest of the run.
class MyMythicLeadsListScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the collection book's wiring")
    Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY currentTabChanged)
    Q_PROPERTY(QStringList tabNames READ tabNames CONSTANT)
    Q_PROPERTY(QQmlListProperty<lantern::SquadPanelScript> panels READ panelsProperty NOTIFY panelsChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY panelsChanged)
public:
    enum Tab { MythicLeads = 0, Leads = 1, Survivors = 2, Defenders = 3 };

    MyMythicLeadsListScript(SquadPanelContext context, Panel* panel, QObject* parent = nullptr);

    /// The lists from the data store, after the PvE data has loaded.
    void initList(std::vector<MythicLeadGroup> groups, std::vector<DefenderGroup> defenders);

    /// Opens the screen, building its four pages the first time.
    Q_INVOKABLE void loadAndShow();
    Q_INVOKABLE void showMythicLeadsPage() { showPage(MythicLeads); }
    Q_INVOKABLE void showLeadsPage() { showPage(Leads); }
    Q_INVOKABLE void showSurvivorPage() { showPage(Survivors); }
    Q_INVOKABLE void showDefenderPage() { showPage(Defenders); }

    [[nodiscard]] int currentTab() const { return m_tab; }
    void setCurrentTab(int tab);
    [[nodiscard]] QStringList tabNames() const;
    [[nodiscard]] bool loaded() const { return m_loaded; }
    /// The panels of page `tab`.
    [[nodiscard]] const QList<QObject*>& page(int tab) const { return m_pages[size_t(tab)]; }
    [[nodiscard]] QQmlListProperty<SquadPanelScript> panelsProperty();

Q_SIGNALS:
    void currentTabChanged();
    void panelsChanged();

private:
    void showPage(Tab tab);
    void build();

    SquadPanelContext m_context;
    QPointer<Panel> m_panel;
    std::vector<MythicLeadGroup> m_groups;
    std::vector<DefenderGroup> m_defenders;
    std::array<QList<QObject*>, 4> m_pages;
    bool m_loaded = false;
    int m_tab = MythicLeads;
};

} // namespace lantern
