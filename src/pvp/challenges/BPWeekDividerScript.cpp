/*
 * Keeps a copy of its section and, on a tap, asks the panel to show that section's guide picture.
 */
#include "pvp/challenges/BPWeekDividerScript.h"

#include "pvp/challenges/PvPBPChallengeScript.h"

namespace lantern {

void BPWeekDividerScript::init(const BPSection& section, PvPBPChallengeScript* script)
{
    m_section = section;
    m_script = script;
}

void BPWeekDividerScript::clicked()
{
    if (m_script && guideVisible()) {
        m_script->showImage(m_section);
    }
}

} // namespace lantern
