/*
 * Switches all tagged panels between invisible and opaque by opacity alone, skipping those already
 * destroyed, whose QPointer is null.
 */
#include "app/HideScript.h"

#include "app/Panel.h"

namespace lantern {

void HideScript::hideAllPanels()
{
    for (const auto& p : m_tagged) {
        if (p) p->setOpacity(0.0);
    }
}

void HideScript::showAllPanels()
{
    for (const auto& p : m_tagged) {
        if (p) p->setOpacity(1.0);
    }
}

} // namespace lantern
