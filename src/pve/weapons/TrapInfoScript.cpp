/*
 * Fills a list row from a trap and its looked-up picture, passes the stored trap to the detail
 * panel on a tap, and signals visibility changes.
 */
#include "pve/weapons/TrapInfoScript.h"

#include "pve/weapons/GearPictures.h"
#include "pve/weapons/TrapInfoPanelScript.h"

namespace lantern {

TrapInfoScript::TrapInfoScript(TrapInfoPanelScript* panel, QObject* parent)
    : QObject(parent)
    , m_panel(panel)
{
}

void TrapInfoScript::init(const TrapInformation& trap, const GearPictures& pictures)
{
    m_trap = trap;
    m_icon = pictures.trapIcon(trap.img);
}

void TrapInfoScript::clicked()
{
    if (m_panel) {
        m_panel->init(m_trap);
    }
}

void TrapInfoScript::setVisible(bool on)
{
    // Re-applying the same filter emits nothing for rows that keep their state.
    if (m_visible != on) {
        m_visible = on;
        Q_EMIT visibleChanged();
    }
}

} // namespace lantern
