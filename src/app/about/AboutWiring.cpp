/*
 * Registers the data panel with the shell at wiring time and adds its entry to both mode menus
 * once the main screen starts.
 */
#include "app/about/AboutWiring.h"

#include "app/MainMenuScript.h"
#include "app/Panel.h"
#include "app/PanelRegistry.h"
#include "app/Shell.h"
#include "app/ShellContext.h"
#include "data/DataControlScript.h"

#include <QUrl>

namespace lantern {

void wireAbout(const ShellContext& ctx)
{
    Shell* shell = &ctx.shell;
    Panel* panel = shell->addPanel(QStringLiteral("data"), QStringLiteral("DataPanel"),
        PanelRegistry::view(QStringLiteral("Lantern.About"), QStringLiteral("DataPanel")), nullptr);
    // Captures the two pointers by value because the step runs after this function has returned;
    // shell and panel must still exist then.
    shell->onMainScreenStart([shell, panel] {
        const auto open = [panel] { panel->open(); };
        const QString title = QStringLiteral("About & Data");
        const QString subtitle = QStringLiteral("Versions, update log, supporters");
        shell->mainMenu().pveEntries()->add({ QStringLiteral("data"), title, subtitle, {}, open });
        shell->mainMenu().pvpEntries()->add({ QStringLiteral("data"), title, subtitle, {}, open });
    });
}

} // namespace lantern
