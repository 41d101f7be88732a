/*
 * Drives one checklist row between the view and the stored tick. init copies the challenge and
 * reads its tick, parseDescription splits the description, and updateText turns both into the
 * displayed fields and emits changed. Tapped stores the flipped tick before it asks the section
 * row to recount, because that recount reads the stored ticks.
 */
#include "pvp/challenges/BPChallengeCheckPrefabScript.h"

#include "platform/Device.h"
#include "pvp/challenges/BPCheckUtil.h"
#include "pvp/challenges/BPInfoPrefabScript.h"
#include "pvp/challenges/ChallengeContext.h"

namespace lantern {

BPChallengeCheckPrefabScript::BPChallengeCheckPrefabScript(ChallengeContext& context, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_removal(context.scheduler)
{
}

void BPChallengeCheckPrefabScript::init(const BPChallenge& challenge, BPInfoPrefabScript* infoScript, int season,
    const QString& section, int challengeIndex, bool autoRemove)
{
    m_challenge = challenge;
    m_info = infoScript;
    m_season = season;
    m_section = section;
    m_index = challengeIndex;
    m_autoRemove = autoRemove;
    m_shown = true;
    // A wait left from an earlier init could otherwise hide the row while it shows its new
    // challenge.
    m_removal.cancel();
    m_rewardIcon.clear();
    if (!rewardIsTiers() && m_challenge.reward.size() > 1 && m_context.bpItemIcon) {
        m_rewardIcon = m_context.bpItemIcon(m_challenge.reward);
    }
    m_isDone = m_context.checks.IsDone(m_season, m_section, m_index);
    updateText();
}

BPChallengeCheckPrefabScript::Parsed BPChallengeCheckPrefabScript::parseDescription(QString description)
{
    Parsed parsed;
    if (description.contains(QLatin1String(kTimeLimited))) {
        description.remove(QLatin1String(kTimeLimited));
        parsed.timeLimited = true;
    }
    // For example, "(Time limited) 1/3: Find: chest" gives the counter "1/3" and the text "Find:
    // chest". Without both characters the whole remainder is the text.
    if (description.contains(QLatin1Char('/')) && description.contains(QLatin1Char(':'))) {
        // Everything after the first colon is the text, so a text with a colon of its own stays whole.
        const qsizetype colon = description.indexOf(QLatin1Char(':'));
        parsed.counter = description.left(colon).trimmed();
        parsed.hasCounter = true;
        description = description.mid(colon + 1);
    }
    parsed.text = description.trimmed();
    return parsed;
}

void BPChallengeCheckPrefabScript::updateText()
{
    const Parsed parsed = parseDescription(m_challenge.description);
    m_timeLimited = parsed.timeLimited;
    m_counterVisible = parsed.hasCounter;
    m_counterText = parsed.counter;
    m_text = m_isDone ? doneText(parsed.text) : parsed.text;
    Q_EMIT changed();
}

void BPChallengeCheckPrefabScript::Tapped()
{
    m_isDone = !m_isDone;
    m_context.checks.SetDone(m_season, m_section, m_index, m_isDone);
    if (m_info) {
        m_info->updateStats();
    }
    if (m_autoRemove) {
        if (m_isDone) {
            // The tick is tested again when the wait ends, so only a row that is still ticked gets
            // hidden.
            m_removal.start(kRemoveDelayMs, [this] {
                if (m_isDone) {
                    m_shown = false;
                }
                Q_EMIT changed();
            });
        } else {
            m_removal.cancel();
        }
    }
    // Comes after the timer is started or cancelled, because the changed signal also makes the
    // view read leaving again.
    updateText();
}

void BPChallengeCheckPrefabScript::ClickYT()
{
    if (videoVisible()) {
        m_context.device.openUrl(m_challenge.guide);
    }
}

} // namespace lantern
