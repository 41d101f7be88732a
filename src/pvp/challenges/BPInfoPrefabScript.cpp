/*
 * Keeps a copy of one section with its last counts, and passes clicks on to its script and the
 * checklist. updateStats runs in init and again whenever a checklist row tied to this object is
 * tapped.
 */
#include "pvp/challenges/BPInfoPrefabScript.h"

#include "pvp/challenges/BPCheckListPanel.h"
#include "pvp/challenges/BPCheckUtil.h"
#include "pvp/challenges/PvPBPChallengeScript.h"

namespace lantern {

BPInfoPrefabScript::BPInfoPrefabScript(BPCheckUtil& checks, QObject* parent)
    : QObject(parent)
    , m_checks(checks)
{
}

void BPInfoPrefabScript::init(
    const BPSection& section, PvPBPChallengeScript* script, int season, BPCheckListPanel* checkListPanel)
{
    m_section = section;
    m_script = script;
    m_season = season;
    m_checkList = checkListPanel;
    updateStats();
}

PvPBPChallengeScript* BPInfoPrefabScript::script() const
{
    return m_script;
}

QString BPInfoPrefabScript::countText() const
{
    // The qualifier is needed because this member hides the free function of the same name.
    return lantern::countText(m_stats);
}

void BPInfoPrefabScript::clicked()
{
    if (m_script) {
        m_script->showImage(m_section);
    }
}

void BPInfoPrefabScript::checkListClicked()
{
    if (m_checkList) {
        m_checkList->show(m_section, m_season, this);
    }
}

void BPInfoPrefabScript::updateStats()
{
    // Replaced before both notifications, so whoever reads getStats in response sees the new
    // counts.
    m_stats = m_checks.GetStats(m_section, m_season);
    Q_EMIT statsChanged();
    if (m_script) {
        m_script->statsUpdated();
    }
}

} // namespace lantern
