/*
 * Fills one reusable sheet with a line per value of an entry and passes each tick straight to the
 * done-state store. ShowSelection sets the row, entry and trackable that later ticks are written
 * against. Closing the sheet leads to finish, which makes the row recount from the store.
 */
#include "pvp/challenges/BRMultiSelectionHandler.h"

#include "app/Panel.h"
#include "pvp/challenges/BPCheckUtil.h"
#include "pvp/challenges/BRMultiSelectionPrefab.h"
#include "pvp/challenges/BRTrackableMultiScript.h"

namespace lantern {

BRMultiSelectionHandler::BRMultiSelectionHandler(BPCheckUtil& checks, Panel* sheet, QObject* parent)
    : QObject(parent)
    , m_checks(checks)
    , m_sheet(sheet)
{
    if (m_sheet) {
        // The back key closes the sheet without a button: the row must still hear of it.
        connect(m_sheet, &Panel::closed, this, &BRMultiSelectionHandler::finish);
    }
}

void BRMultiSelectionHandler::ShowSelection(
    BRTrackableMultiScript* row, const BRTrackableEntry& entry, const BRTrackable& trackable)
{
    // A row still waiting from an earlier opening is told first, before m_row is overwritten.
    finish();
    m_row = row;
    m_active = true;
    m_entry = entry;
    m_trackable = trackable;
    for (QObject* line : std::as_const(m_lines)) {
        line->deleteLater();
    }
    m_lines.clear();
    // A description of one character or none counts as missing, and the entry's title stands in.
    m_title = entry.description.size() > 1 ? entry.description : entry.title;
    for (int i = 0; i < int(entry.values.size()); ++i) {
        auto* line = new BRMultiSelectionPrefab(this);
        line->init(this, entry.values[size_t(i)], i, m_checks.IsDone(trackable, entry, i));
        m_lines.append(line);
    }
    m_sheetHeight = SizeHelper::CalculateHeight(kLineHeight, int(m_lines.size()), kLayout, kEndMargin) + kChrome;
    Q_EMIT contentChanged();
    if (m_sheet) {
        m_sheet->open();
    }
}

Panel* BRMultiSelectionHandler::panel() const
{
    return m_sheet;
}

void BRMultiSelectionHandler::StatusChanged(int index, bool isDone)
{
    if (!m_active) {
        return;
    }
    m_checks.SetDone(m_trackable, m_entry, index, isDone);
}

void BRMultiSelectionHandler::MarkAll()
{
    if (!m_active) {
        return;
    }
    for (int i = 0; i < int(m_entry.values.size()); ++i) {
        m_checks.SetDone(m_trackable, m_entry, i, true);
    }
    CloseSelection();
}

void BRMultiSelectionHandler::CloseSelection()
{
    // The row is released before the sheet closes, so a closed signal arriving afterwards finds no
    // row and changes nothing.
    finish();
    if (m_sheet) {
        m_sheet->close();
    }
}

void BRMultiSelectionHandler::finish()
{
    m_active = false;
    if (BRTrackableMultiScript* row = m_row) {
        // Cleared before the call, so that a nested finish cannot notify the same row twice.
        m_row = nullptr;
        row->OnSelectionClosed();
    }
}

} // namespace lantern
