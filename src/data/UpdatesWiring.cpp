/*
 * Builds the helpers that work beside the data store and connects them to it. The store must
 * already be registered as "dataStore"; without it, nothing is made or exposed. The links object
 * is made first because the update handler takes it as its prompts.
 */
#include "data/UpdatesWiring.h"

#include "app/App.h"
#include "app/AppLinkScript.h"
#include "data/DataControlScript.h"
#include "data/EternalController.h"
#include "data/MigrationScript.h"
#include "data/UpdateHandler.h"
#include "platform/Log.h"
#include "platform/Settings.h"

#include <memory>

namespace lantern {

void wireUpdates(App& app)
{
    auto* store = app.find<DataControlScript>(QStringLiteral("dataStore"));
    if (!store) {
        Log::error(QStringLiteral("updates"), QStringLiteral("No data store to keep current"));
        return;
    }
    auto* links = app.keep(std::make_unique<AppLinkScript>(app.prefs(), app.device()));
    auto* handler = app.keep(std::make_unique<UpdateHandler>(app, store->updateLog(), *links, Settings::appVersion()));
    auto* roster
        = app.keep(std::make_unique<EternalController>(app.clock(), app.http(), app.files(), app.settings(), *store));
    auto* migration = app.keep(std::make_unique<MigrationScript>(app.prefs()));

    store->setUpdateChecker(handler);
    // This lambda and the next hold raw pointers, so the app has to keep both objects while the
    // store can call them.
    store->setRosterStart([roster] { roster->Execute(); });
    store->setMigration([migration] { migration->migrate(); });

    app.expose(QStringLiteral("updates"), handler);
    app.expose(QStringLiteral("appLinks"), links);
}

} // namespace lantern
