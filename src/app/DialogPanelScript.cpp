#include "app/DialogPanelScript.h"

#include "app/Panel.h"

namespace lantern {

DialogPanelScript::DialogPanelScript(Panel* panel, QObject* parent)
    : QObject(parent)
    , m_panel(panel)
{
}

void DialogPanelScript::showPanel(const QString& title, const QString& text)
{
    m_title = title;
    m_text = text;
    Q_EMIT contentChanged();
    // Opening an already open dialog only changes its text; toggling it shut would lose the notice.
    m_panel->open();
}

} // namespace lantern
