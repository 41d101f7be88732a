/*
 * Keeps the trap catalogue and builds row objects from it on demand. initList stores new data and
 * marks the rows outdated; loadAndShow rebuilds them if needed, then opens the panel. While
 * building, load also sorts the rows into one list per trap type, so filterTraps can switch a
 * whole type at once and derive the count and height from the list sizes. A picker change reruns
 * that filter on the existing rows.
 */
#include "pve/weapons/TrapListScript.h"

#include "app/Panel.h"
#include "pve/weapons/TrapInfoScript.h"
#include "pve/weapons/TrapTypes.h"

namespace lantern {

TrapListScript::TrapListScript(
    const GearPictures& pictures, TrapInfoPanelScript& infoPanel, Panel* panel, QObject* parent)
    : QObject(parent)
    , m_pictures(pictures)
    , m_infoPanel(infoPanel)
    , m_panel(panel)
{
}

QStringList TrapListScript::typeOptions() const
{
    return TrapTypes::options();
}

void TrapListScript::initList(std::vector<TrapInformation> traps)
{
    // The rows carry their own copy of their trap, so a list on screen stays usable until it is
    // opened again and rebuilt from the new catalogue.
    m_traps = std::move(traps);
    if (m_loaded) {
        m_loaded = false;
        Q_EMIT rowsChanged();
    }
}

void TrapListScript::loadAndShow()
{
    if (!m_loaded) {
        load();
        m_loaded = true;
    }
    if (m_panel) {
        m_panel->open();
    }
}

void TrapListScript::load()
{
    for (QObject* row : std::as_const(m_rows)) {
        // Deletion waits for the event loop, so the view gets rowsChanged from filterTraps before
        // the old rows go.
        row->deleteLater();
    }
    m_rows.clear();
    m_wallTraps.clear();
    m_ceilingTraps.clear();
    m_floorTraps.clear();
    for (const TrapInformation& trap : m_traps) {
        auto* row = new TrapInfoScript(&m_infoPanel, this);
        row->init(trap, m_pictures);
        m_rows.append(row);
        switch (TrapTypes::typeOf(trap)) {
        case TrapTypes::Wall:
            m_wallTraps.append(row);
            break;
        case TrapTypes::Ceiling:
            m_ceilingTraps.append(row);
            break;
        default:
            m_floorTraps.append(row);
            break;
        }
    }
    // A rebuilt list keeps to what the picker shows.
    filterTraps();
}

void TrapListScript::typeChanged(int entry)
{
    // An entry outside 0 to 3 matches no type and hides every row.
    m_typeIndex = entry;
    filterTraps();
}

void TrapListScript::filterTraps()
{
    const auto show = [this](const QList<TrapInfoScript*>& rows, TrapTypes::Entry type) {
        const bool on = TrapTypes::shows(m_typeIndex, type);
        for (TrapInfoScript* row : rows) {
            row->setVisible(on);
        }
        return on ? int(rows.size()) : 0;
    };
    m_visibleCount = show(m_wallTraps, TrapTypes::Wall) + show(m_ceilingTraps, TrapTypes::Ceiling)
        + show(m_floorTraps, TrapTypes::Floor);
    // Hidden rows take no space: with 3 wall and 2 ceiling traps, entry 1 gives a count of 3 and a
    // height of 3 × 430 = 1290.
    m_contentHeight = kRowHeight * m_visibleCount;
    Q_EMIT rowsChanged();
    Q_EMIT scrollToTop();
}

} // namespace lantern
