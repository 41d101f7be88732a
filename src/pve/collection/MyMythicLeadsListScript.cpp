/*
 * Holds the squad screen's lists and turns them into four pages of panels on the first opening.
 * `initList` stores the lists, `loadAndShow` builds once and opens the panel, and the tab setter
 * selects which page the `panels` property shows.
 */
#include "pve/collection/MyMythicLeadsListScript.h"

#include "app/Panel.h"
#include "app/widgets/ObjectListProperty.h"

namespace lantern {

MyMythicLeadsListScript::MyMythicLeadsListScript(SquadPanelContext context, Panel* panel, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_panel(panel)
{
}

void MyMythicLeadsListScript::initList(std::vector<MythicLeadGroup> groups, std::vector<DefenderGroup> defenders)
{
    // The screen is built once per run; a later hand-over is kept for nothing but the record.
    m_groups = std::move(groups);
    m_defenders = std::move(defenders);
}

void MyMythicLeadsListScript::loadAndShow()
{
    if (!m_loaded) {
        build();
    }
    // The QPointer turns null when the panel is destroyed, and opening is then skipped.
    if (m_panel) {
        m_panel->open();
    }
}

void MyMythicLeadsListScript::build()
{
    for (const MythicLeadGroup& group : m_groups) {
        m_pages[MythicLeads].append(MyMythicSurvivorScript::init(group, m_context, this));
    }
    // A second pass over the same groups: a job fills one panel here and one on the mythic page.
    for (const MythicLeadGroup& group : m_groups) {
        m_pages[Leads].append(MyLeadSurvivorsScript::init(
            group, MyLeadSurvivorsScript::singularOf(group.category), group.img, m_context, this));
    }
    // Survivors come from no list; the loop runs over rarities 0 to 4, the range their booked keys
    // use.
    for (int rarity = 0; rarity < 5; ++rarity) {
        m_pages[Survivors].append(MySurvivorsScript::init(rarity, m_context, this));
    }
    for (const DefenderGroup& group : m_defenders) {
        m_pages[Defenders].append(MyDefenderScript::init(group, m_context, this));
    }
    m_loaded = true;
    Q_EMIT panelsChanged();
}

void MyMythicLeadsListScript::showPage(Tab tab)
{
    // Builds first, so the pages are filled before the tab switch announces them.
    loadAndShow();
    setCurrentTab(tab);
}

void MyMythicLeadsListScript::setCurrentTab(int tab)
{
    // Also keeps `m_tab` a valid index into the four pages: -1 or 4 is ignored.
    if (tab < MythicLeads || tab > Defenders || tab == m_tab) {
        return;
    }
    m_tab = tab;
    Q_EMIT currentTabChanged();
    // `panels` reads the page of the current tab, so a switch changes it too.
    Q_EMIT panelsChanged();
}

QStringList MyMythicLeadsListScript::tabNames() const
{
    return { QStringLiteral("Mythic Leads"), QStringLiteral("Lead Survivors"), QStringLiteral("Survivors"),
        QStringLiteral("Defenders") };
}

QQmlListProperty<SquadPanelScript> MyMythicLeadsListScript::panelsProperty()
{
    return objectListProperty<SquadPanelScript>(this, m_pages[size_t(m_tab)]);
}

} // namespace lantern
