#include "app/widgets/WidgetsWiring.h"

#include "app/App.h"
#include "app/DialogPanelScript.h"
#include "app/MainMenuScript.h"
#include "app/PanelRegistry.h"
#include "app/settings/SettingsScript.h"
#include "app/widgets/ClickToast.h"
#include "app/widgets/ColorResolveScript.h"
#include "app/widgets/FullImageScript.h"
#include "app/widgets/ShowFPS.h"
#include "app/widgets/TitledTextListScript.h"
#include "app/widgets/TitledTextViewControl.h"
#include "app/widgets/ZoomableScrollViewScript.h"
#include "data/DataControlScript.h"
#include "images/ImageCache.h"
#include "images/PictureRegistry.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/WindowControl.h"

#include <QBuffer>
#include <QPointer>
#include <memory>

namespace lantern {
namespace {

    const QString kCategory = QStringLiteral("widgets");

    QUrl view(const char* file)
    {
        return QUrl(QStringLiteral("qrc:/Lantern/qml/") + QString::fromLatin1(file));
    }

    // A picture as an image source of its own, for when no picture registry is reachable.
    QString inlineSource(const QImage& picture)
    {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    }

    struct ListSpec {
        const char* key;
        const char* panelName;
        const char* title;
        const char* subtitle;
        bool pve;
        bool pvp;
    };

    // A titled-text list with its detail page, panel and menu entries.
    TitledTextListScript* addList(App& app, const ListSpec& spec)
    {
        const QString key = QString::fromLatin1(spec.key);
        const QString panelName = QString::fromLatin1(spec.panelName);
        auto* page
            = app.keep(std::make_unique<TitledTextViewControl>(app.makePanel(panelName + QStringLiteral("Detail"))));
        Panel* panel = app.makePanel(panelName);
        auto* list = app.keep(std::make_unique<TitledTextListScript>(panel, page, &app.infoDialog()));
        list->setTitle(QString::fromLatin1(spec.title));
        app.registry().add(
            { key, view("widgets/TitledTextListPanel.qml"), panel, list, [list] { list->initAndShow(); } });
        const MenuModel::Entry entry { key, list->title(), QString::fromLatin1(spec.subtitle), {},
            [list] { list->initAndShow(); } };
        if (spec.pve) {
            app.mainMenu().pveEntries()->add(entry);
        }
        if (spec.pvp) {
            app.mainMenu().pvpEntries()->add(entry);
        }
        return list;
    }

    void wireLists(App& app, DataControlScript* store)
    {
        auto* info = addList(app, { "info", "InfoPanel", "Information", "Game basics in five languages", true, true });
        auto* tips = addList(app, { "tips", "TipsPanel", "PvE Tips", "Hints for Save the World", true, false });
        auto* pvpTips = addList(app, { "pvptips", "PvPTipsPanel", "PvP Tips", "Hints for Battle Royale", false, true });
        auto* resources = addList(
            app, { "resources", "ResourcesPanel", "Resources", "Materials and where to find them", true, false });
        if (!store) {
            Log::warning(kCategory, QStringLiteral("No data store: the lists stay empty"));
            return;
        }
        store->onLangTexts(QStringLiteral("basic_info"), [info](const LangTexts& texts) { info->setData(texts); });
        store->onLangTexts(QStringLiteral("tips"), [tips](const LangTexts& texts) { tips->setData(texts); });
        store->onLangTexts(QStringLiteral("pvptips"), [pvpTips](const LangTexts& texts) { pvpTips->setData(texts); });
        store->onArray<Resource>(QStringLiteral("Data/resources"),
            [resources](const std::vector<Resource>& list) { resources->setData(list); });
    }

    void wireViewer(App& app)
    {
        auto* zoom = app.keep(std::make_unique<ZoomableScrollViewScript>(app.scheduler()));
        // The cache and the picture registry are looked up when a picture is asked for, so the images
        // subsystem may be wired in any order.
        const auto request = [&app](const QString& url, ImageCacheRequester* requester) {
            if (auto* cache = app.find<ImageCache>(QStringLiteral("imageCache"))) {
                cache->GetSpriteFromURL(url, requester);
            } else {
                requester->onError(QString::fromLatin1(ImageCache::kDownloadFailed));
            }
        };
        // The viewer lets its picture go when it is destroyed, which may be after the app's table of
        // exposed objects and the registry are gone: it goes back to the registry that held the
        // picture, and only while that registry lives.
        auto holder = std::make_shared<QPointer<PictureRegistry>>();
        const auto hold = [&app, holder](const QImage& picture) {
            *holder = app.find<PictureRegistry>(QStringLiteral("pictureRegistry"));
            return *holder ? (*holder)->hold(picture) : inlineSource(picture);
        };
        const auto release = [holder](const QString& source) {
            if (*holder) {
                (*holder)->release(source);
            }
        };
        Panel* panel = app.makePanel(QStringLiteral("FullImagePanel"));
        auto* viewer = app.keep(std::make_unique<FullImageScript>(app.device(), app.analytics(), app.settings(),
            FullImageScript::Pictures { request, hold, release }, panel));
        viewer->setZoom(zoom);
        app.registry().add({ QStringLiteral("fullimage"), view("widgets/FullImagePanel.qml"), panel, viewer, {} });
        app.expose(QStringLiteral("fullImage"), viewer);
    }

    void wireSettings(App& app)
    {
        auto* window = app.keep(std::make_unique<DesktopWindowControl>([&app](int fps) {
            if (auto* scheduler = qobject_cast<QtScheduler*>(&app.scheduler())) {
                scheduler->startFrames(fps);
            }
        }));
        Panel* panel = app.makePanel(QStringLiteral("SettingsPanel"));
        auto* settings = app.keep(std::make_unique<SettingsScript>(app.prefs(), *window, panel));
        app.registry().add({ QStringLiteral("settings"), view("settings/SettingsPanel.qml"), panel, settings,
            [settings] { settings->refreshAndShow(); } });
        const MenuModel::Entry entry { QStringLiteral("settings"), QStringLiteral("Settings"),
            QStringLiteral("Screen and start-up options"), {}, [settings] { settings->refreshAndShow(); } };
        app.mainMenu().pveEntries()->add(entry);
        app.mainMenu().pvpEntries()->add(entry);
        app.expose(QStringLiteral("appSettings"), settings);
        app.onMainScreenStart([settings] { settings->start(); });
    }

} // namespace

void wireWidgets(App& app)
{
    auto* store = app.find<DataControlScript>(QStringLiteral("dataStore"));
    if (store) {
        store->onList<ColorEntry>(
            QStringLiteral("colors"),
            [](const std::vector<ColorEntry>& list) { ColorResolveScript::SetColorData(list); },
            QString::fromLatin1(DataControlScript::kColorResolver));
    }
    app.expose(QStringLiteral("rarityColors"), app.keep(std::make_unique<ColorResolveScript>()));
    app.expose(QStringLiteral("clickToast"), app.keep(std::make_unique<ClickToast>(app.device())));
    app.expose(QStringLiteral("fps"), app.keep(std::make_unique<ShowFPS>(app.scheduler())));
    wireLists(app, store);
    wireViewer(app);
    wireSettings(app);
}

} // namespace lantern
