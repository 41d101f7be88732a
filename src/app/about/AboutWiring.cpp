#include "app/about/AboutWiring.h"

#include "app/MainMenuScript.h"
#include "app/Panel.h"
#include "app/Shell.h"
#include "app/ShellContext.h"
#include "data/DataControlScript.h"

#include <QUrl>

namespace lantern {

void wireAbout(const ShellContext& ctx)
{
    Shell* shell = &ctx.shell;
    Panel* panel = shell->addPanel(QStringLiteral("data"), QStringLiteral("DataPanel"),
        QUrl(QStringLiteral("qrc:/Lantern/qml/data/DataPanel.qml")), &ctx.data);
    shell->onMainScreenStart([shell, panel] {
        const auto open = [panel] { panel->open(); };
        const QString title = QStringLiteral("About & Data");
        const QString subtitle = QStringLiteral("Versions, update log, supporters");
        shell->mainMenu().pveEntries()->add({ QStringLiteral("data"), title, subtitle, {}, open });
        shell->mainMenu().pvpEntries()->add({ QStringLiteral("data"), title, subtitle, {}, open });
    });
}

} // namespace lantern
