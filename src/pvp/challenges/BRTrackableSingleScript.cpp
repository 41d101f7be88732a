/*
 * Ticks an entry as a whole: a tap flips the flag, stores it, then starts or cancels the removal
 * wait before the text is refreshed.
 */
#include "pvp/challenges/BRTrackableSingleScript.h"

#include "pvp/challenges/BPCheckUtil.h"
#include "pvp/challenges/ChallengeContext.h"

namespace lantern {

void BRTrackableSingleScript::init(const BRTrackableEntry& entry, const BRTrackable& trackable, bool autoRemove)
{
    initRow(entry, trackable, autoRemove);
    m_isDone = context().checks.IsDone(m_trackable, m_entry);
    // Needs the done state read just above, and runs before updateText so that its signal
    // announces the final visibility.
    hideIfDone();
    updateText();
}

void BRTrackableSingleScript::updateText()
{
    m_text = m_isDone ? doneText(m_entry.description) : m_entry.description;
    Q_EMIT changed();
}

void BRTrackableSingleScript::Tapped()
{
    m_isDone = !m_isDone;
    context().checks.SetDone(m_trackable, m_entry, m_isDone);
    if (autoRemove() && m_isDone) {
        startRemoval(kRemoveDelayMs);
    } else {
        cancelRemoval();
    }
    updateText();
}

} // namespace lantern
