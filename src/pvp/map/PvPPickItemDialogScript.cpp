/*
 * Turns a list of items into picture cells and hands the item of a tapped cell back to the caller.
 * init sets both cells and caller, show only opens the panel, and a tap runs through the callback
 * set in the constructor to itemChosen.
 */
#include "pvp/map/PvPPickItemDialogScript.h"

#include "app/Panel.h"
#include "pvp/map/PvPItemListScript.h"

namespace lantern {

PvPPickItemDialogScript::PvPPickItemDialogScript(PvPArt& art, Scheduler& scheduler, Panel* panel, QObject* parent)
    : QObject(parent)
    , m_cells(art, scheduler)
    , m_panel(panel)
{
    m_cells.setOnTap([this](const PvPImgWepPrefabScript& cell) { itemChosen(cell.item()); });
}

Panel* PvPPickItemDialogScript::panel() const
{
    return m_panel;
}

void PvPPickItemDialogScript::init(const std::vector<PvPItem>& items, PvPItemListScript* caller)
{
    m_caller = caller;
    std::vector<const PvPItem*> all;
    for (const PvPItem& item : items) {
        all.push_back(&item);
    }
    m_cells.build(all);
}

void PvPPickItemDialogScript::show()
{
    if (m_panel) {
        m_panel->open();
    }
}

void PvPPickItemDialogScript::itemChosen(const PvPItem& item)
{
    // The QPointer reads null once the caller is destroyed; the tap then only closes the panel.
    if (m_caller) {
        m_caller->load(item);
    }
    if (m_panel) {
        m_panel->close();
    }
}

} // namespace lantern
