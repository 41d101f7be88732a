#include "images/ImagesWiring.h"

#include "app/App.h"
#include "data/DataControlScript.h"
#include "images/ImageCache.h"
#include "images/ImagesQml.h"
#include "images/LanternImageProvider.h"
#include "images/PictureRegistry.h"
#include "images/Records.h"
#include "images/SpriteResolver.h"
#include "platform/FileStore.h"

#include <QPixmapCache>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace lantern {
namespace {

    // Registers the mission-icon consumer once the data store exists; true when it was registered.
    bool feedMissionIcons(App& app)
    {
        auto* store = app.find<DataControlScript>(QStringLiteral("dataStore"));
        return store
            && store->onList<IconDescriptor>(QStringLiteral("missionicons"),
                [](const std::vector<IconDescriptor>& icons) { SpriteResolver::SetMissionIcons(icons); });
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

} // namespace

void wireImages(App& app)
{
    auto* registry = app.keep(std::make_unique<PictureRegistry>(app.files().root()));
    auto* cache
        = app.keep(std::make_unique<ImageCache>(app.http(), app.files(), app.scheduler(), app.prefs(), app.settings()));
    auto* images = app.keep(std::make_unique<ImagesQml>(cache, registry));
    SpriteResolver::setImageCache(cache);
    app.expose(QStringLiteral("imageCache"), cache);
    app.expose(QStringLiteral("images"), images);
    app.expose(QStringLiteral("pictureRegistry"), registry);

    app.engineSetup.push_back([cache, registry](QQmlEngine& engine) {
        engine.addImageProvider(
            QString::fromLatin1(PictureRegistry::kProviderName), new LanternImageProvider(registry->store()));
        cache->addMemoryTrimHook([guard = QPointer<QQmlEngine>(&engine)] {
            if (guard) {
                trimEngine(*guard);
            }
        });
    });

    // The store may be wired after this subsystem; its mission icons load only with the PvE
    // data, which the shell's start step (after this one) asks for.
    const bool fed = feedMissionIcons(app);
    app.onMainScreenStart([&app, cache, fed] {
        if (!fed) {
            feedMissionIcons(app);
        }
        cache->start();
    });
}

} // namespace lantern
