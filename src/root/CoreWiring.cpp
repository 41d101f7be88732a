// The core services, built in the order of the link graph.
#include "app/MainMenuScript.h"
#include "app/Shell.h"
#include "app/about/AboutWiring.h"
#include "app/widgets/WidgetsWiring.h"
#include "data/DataControlScript.h"
#include "data/EternalController.h"
#include "data/MigrationScript.h"
#include "data/UpdateHandler.h"
#include "data/UpdateLog.h"
#include "images/ImageCache.h"
#include "images/ImagesQml.h"
#include "images/LanternImageProvider.h"
#include "images/PictureRegistry.h"
#include "images/Records.h"
#include "images/SpriteResolver.h"
#include "platform/BackgroundWork.h"
#include "platform/FileStore.h"
#include "platform/RegisteredInstance.h"
#include "platform/Settings.h"
#include "root/App.h"
#include "root/DataSetDeclarations.h"
#include "root/Wiring.h"

#include <QPixmapCache>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace lantern {
namespace {

    // The data store, handed to the mode menu; the generic sets load when the main screen starts.
    DataControlScript& wireData(App& app, BackgroundWork& work)
    {
        const Services& s = app.services();
        auto& store
            = app.lifetime().keep(std::make_unique<DataControlScript>(s.files, s.analytics, s.device, s.settings));
        store.setBackgroundWork(&work);
        app.qml().provide(&store);
        app.shell().mainMenu().setDataStore(&store);
        app.shell().onMainScreenStart([&store] { store.LoadGeneric(); });
        declareDataSets(store);
        return store;
    }

    // The update pipeline, the supporter roster and the saved-data migrations, hooked into the store.
    UpdateHandler& wireUpdates(App& app, DataControlScript& store)
    {
        const Services& s = app.services();
        auto& handler = app.lifetime().keep(
            std::make_unique<UpdateHandler>(s, store.updateLog(), app.shell(), Settings::appVersion()));
        auto* roster
            = &app.lifetime().keep(std::make_unique<EternalController>(s.clock, s.http, s.files, s.settings, store));
        auto* migration = &app.lifetime().keep(std::make_unique<MigrationScript>(s.prefs));
        store.setUpdateChecker(&handler);
        store.setRosterStart([roster] { roster->Execute(); });
        store.setMigration([migration] { migration->migrate(); });
        app.qml().provide(&handler);
        return handler;
    }

    // Lets an engine drop what it keeps of pictures no view shows any more.
    void trimEngine(QQmlEngine& engine)
    {
        engine.collectGarbage();
        engine.trimComponentCache();
        if (auto* appEngine = qobject_cast<QQmlApplicationEngine*>(&engine)) {
            for (QObject* root : appEngine->rootObjects()) {
                if (auto* window = qobject_cast<QQuickWindow*>(root)) {
                    window->releaseResources();
                }
            }
        }
        QPixmapCache::clear();
    }

    struct Pictures {
        ImageCache& cache;
        PictureRegistry& registry;
        SpriteResolver& sprites;
    };

    // The image cache, the picture registry behind the "lantern" image provider and the views'
    // picture helper; the mission icons come from the store, and the cache starts with the main
    // screen.
    Pictures wireImages(App& app, DataControlScript& store)
    {
        const Services& s = app.services();
        auto& registry = app.lifetime().keep(std::make_unique<PictureRegistry>(s.files.root()));
        auto& cache
            = app.lifetime().keep(std::make_unique<ImageCache>(s.http, s.files, s.scheduler, s.prefs, s.settings));
        RegisteredInstance<ImageCache>::registerInstance(&cache);
        auto& sprites = app.lifetime().keep(std::make_unique<SpriteResolver>(&cache));
        auto& images = app.lifetime().keep(std::make_unique<ImagesQml>(&cache, &registry, sprites));
        app.qml().provide(&cache);
        app.qml().provide(&images);

        auto* cachePtr = &cache;
        auto* registryPtr = &registry;
        app.engineSetup.push_back([cachePtr, registryPtr](QQmlEngine& engine) {
            engine.addImageProvider(
                QString::fromLatin1(PictureRegistry::kProviderName), new LanternImageProvider(registryPtr->store()));
            cachePtr->addMemoryTrimHook([guard = QPointer<QQmlEngine>(&engine)] {
                if (guard) {
                    trimEngine(*guard);
                }
            });
        });
        auto* spritesPtr = &sprites;
        store.onList<IconDescriptor>(QStringLiteral("missionicons"),
            [spritesPtr](const std::vector<IconDescriptor>& icons) { spritesPtr->SetMissionIcons(icons); });
        app.shell().onMainScreenStart([cachePtr] { cachePtr->start(); });
        return { cache, registry, sprites };
    }

} // namespace

CoreContext wireCore(App& app)
{
    // Kept first, so it goes last: work still running has its hand-overs dropped, not delivered
    // to a consumer that has gone.
    auto& work = app.lifetime().keep(std::make_unique<ThreadPoolWork>());
    DataControlScript& store = wireData(app, work);
    UpdateHandler& updates = wireUpdates(app, store);
    const Pictures pictures = wireImages(app, store);
    app.qml().provide(&app.shell());
    const ShellContext shell { app.services(), app.shell(), store, updates, pictures.cache, pictures.registry,
        pictures.sprites, app.lifetime(), app.qml(), work };
    wireAbout(shell);
    const WidgetsWired widgets = wireWidgets(shell);
    return CoreContext { shell, widgets.colors, widgets.fullImage };
}

} // namespace lantern
