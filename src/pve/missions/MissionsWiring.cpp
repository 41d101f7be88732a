#include "pve/missions/MissionsWiring.h"

#include "app/App.h"
#include "app/MainMenuScript.h"
#include "app/Panel.h"
#include "pve/missions/MissionCardScript.h"
#include "pve/missions/QELController.h"

#include <QUrl>

namespace lantern {

void wireMissions(App& app)
{
    auto* c = app.keep(std::make_unique<QELController>(app));
    Panel* panel = app.addPanel(QStringLiteral("missions"), QStringLiteral("MissionsPanel"),
        QUrl(QStringLiteral("qrc:/Lantern/qml/pve/missions/MissionsPanel.qml")), c, [c] { c->refreshAndOpen(); });
    c->setPanel(panel);
    app.expose(QStringLiteral("missions"), c);
    app.mainMenu().pveEntries()->add({ QStringLiteral("missions"), QStringLiteral("Mission Alerts"),
        QStringLiteral("Alerts, storms and group missions"),
        MissionCardScript::shippedSource(QStringLiteral("Images/Shared/StormShard")), [c] { c->refreshAndOpen(); } });
    app.onMainScreenStart([c] { c->start(); });
}

} // namespace lantern
