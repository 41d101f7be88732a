/*
 * Builds the mission controller and connects it to the shell. The controller comes first because
 * the panel is created with it, and it then gets the panel back through `setPanel`. Opening from
 * the panel registration and from the menu entry both end in `refreshAndOpen`.
 */
#include "pve/missions/MissionsWiring.h"

#include "app/MainMenuScript.h"
#include "app/Panel.h"
#include "app/PanelRegistry.h"
#include "app/Shell.h"
#include "app/widgets/CoreContext.h"
#include "pve/missions/MissionCardScript.h"
#include "pve/missions/QELController.h"

#include <QUrl>

namespace lantern {

MissionsWired wireMissions(const CoreContext& core)
{
    Shell& shell = core.shell;
    auto* c = &core.keep(std::make_unique<QELController>(core.services, shell.infoDialog(), core.sprites, core.colors));
    Panel* panel = shell.addPanel(QStringLiteral("missions"), QStringLiteral("MissionsPanel"),
        PanelRegistry::view(QStringLiteral("Lantern.Missions"), QStringLiteral("MissionsPanel")), c,
        [c] { c->refreshAndOpen(); });
    c->setPanel(panel);
    // No size is passed, so feeds from 256 KiB up are built in the background.
    c->setBackgroundWork(&core.work);
    shell.mainMenu().pveEntries()->add({ QStringLiteral("missions"), QStringLiteral("Mission Alerts"),
        QStringLiteral("Alerts, storms and group missions"),
        MissionCardScript::shippedSource(QStringLiteral("Images/Shared/StormShard")), [c] { c->refreshAndOpen(); } });
    shell.onMainScreenStart([c] { c->start(); });
    return { *c };
}

} // namespace lantern
