/*
 * Shows an entry's progress by counting its done values in the store, both at init and when the
 * selection sheet closes. A tap only opens the sheet; ticks made there reach this row through the
 * recount.
 */
#include "pvp/challenges/BRTrackableMultiScript.h"

#include "pvp/challenges/BPCheckUtil.h"
#include "pvp/challenges/BRMultiSelectionHandler.h"
#include "pvp/challenges/ChallengeContext.h"

namespace lantern {

BRTrackableMultiScript::BRTrackableMultiScript(
    ChallengeContext& context, BRMultiSelectionHandler& selection, QObject* parent)
    : BRTrackableRowScript(context, parent)
    , m_selection(&selection)
{
}

void BRTrackableMultiScript::init(const BRTrackableEntry& entry, const BRTrackable& trackable, bool autoRemove)
{
    initRow(entry, trackable, autoRemove);
    const int done = context().checks.NumerDone(m_trackable, m_entry);
    // With three values and two stored as done, the row is not done and shows "2/3"; at three it
    // is done and "3/3" turns green.
    m_isDone = done == valueCount();
    hideIfDone();
    updateText(done);
}

void BRTrackableMultiScript::updateText(int done)
{
    m_done = done;
    const QString count = QString::number(done) + QLatin1Char('/') + QString::number(valueCount());
    if (m_isDone) {
        m_text = doneText(m_entry.description);
        m_countText = QStringLiteral("<color=green>") + count + QStringLiteral("</color>");
    } else {
        m_text = m_entry.description;
        m_countText = count;
    }
    Q_EMIT changed();
}

void BRTrackableMultiScript::Tapped()
{
    if (m_selection) {
        m_selection->ShowSelection(this, m_entry, m_trackable);
    }
}

void BRTrackableMultiScript::OnSelectionClosed()
{
    const int done = context().checks.NumerDone(m_trackable, m_entry);
    m_isDone = done == valueCount();
    if (m_isDone && autoRemove()) {
        startRemoval(kRemoveDelayMs);
    } else {
        // Also ends a wait begun by an earlier closing, when a value has since been unticked.
        cancelRemoval();
    }
    updateText(done);
}

} // namespace lantern
