/*
 * Holds one value's text and done flag, flipping the flag on a tap and reporting it to the
 * handler.
 */
#include "pvp/challenges/BRMultiSelectionPrefab.h"

#include "pvp/challenges/BPCheckUtil.h"
#include "pvp/challenges/BRMultiSelectionHandler.h"

namespace lantern {

void BRMultiSelectionPrefab::init(BRMultiSelectionHandler* handler, const QString& desc, int index, bool isDone)
{
    m_handler = handler;
    m_desc = desc;
    m_index = index;
    m_isDone = isDone;
    Q_EMIT changed();
}

QString BRMultiSelectionPrefab::text() const
{
    return m_isDone ? doneText(m_desc) : m_desc;
}

void BRMultiSelectionPrefab::Tapped()
{
    // Flipped first, because the handler stores exactly the state it is given.
    m_isDone = !m_isDone;
    if (m_handler) {
        m_handler->StatusChanged(m_index, m_isDone);
    }
    Q_EMIT changed();
}

} // namespace lantern
