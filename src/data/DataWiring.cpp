#include "data/DataWiring.h"

#include "app/App.h"
#include "app/MainMenuScript.h"
#include "app/Panel.h"
#include "data/DataControlScript.h"
#include "data/UpdateLog.h"

namespace lantern {

void wireData(App& app)
{
    auto* store
        = app.keep(std::make_unique<DataControlScript>(app.files(), app.analytics(), app.device(), app.settings()));
    app.expose(QStringLiteral("dataStore"), store);
    app.expose(QStringLiteral("updateLog"), &store->updateLog());
    app.mainMenu().setDataStore(store);

    Panel* panel = app.addPanel(QStringLiteral("data"), QStringLiteral("DataPanel"),
        QUrl(QStringLiteral("qrc:/Lantern/qml/data/DataPanel.qml")), store);
    // The menu entries are added when the main screen starts, so that "About & Data" closes
    // both menus after the tiles of every feature wired later.
    app.onMainScreenStart([&app, panel] {
        const auto open = [panel] { panel->open(); };
        const QString title = QStringLiteral("About & Data");
        const QString subtitle = QStringLiteral("Versions, update log, supporters");
        app.mainMenu().pveEntries()->add({ QStringLiteral("data"), title, subtitle, {}, open });
        app.mainMenu().pvpEntries()->add({ QStringLiteral("data"), title, subtitle, {}, open });
    });
    app.onMainScreenStart([store] { store->LoadGeneric(); });
}

} // namespace lantern
