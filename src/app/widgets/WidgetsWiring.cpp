/*
 * Creates the shared widgets and connects them to the data store, the panels, the menus and QML.
 * The colour resolver comes first because the lists keep a reference to it; the lists and the
 * picture viewer follow. The widgets are handed to ctx.keep, and the callbacks registered here
 * hold plain pointers to them, so a kept widget must live as long as a callback can still run.
 */
#include "app/widgets/WidgetsWiring.h"

#include "app/MainMenuScript.h"
#include "app/PanelRegistry.h"
#include "app/Shell.h"
#include "app/ShellContext.h"
#include "app/widgets/ClickToast.h"
#include "app/widgets/ColorResolveScript.h"
#include "app/widgets/FullImageScript.h"
#include "app/widgets/ShowFPS.h"
#include "app/widgets/TitledTextListScript.h"
#include "app/widgets/TitledTextViewControl.h"
#include "app/widgets/WidgetsDataSets.h"
#include "app/widgets/ZoomableScrollViewScript.h"
#include "data/DataControlScript.h"
#include "images/ImageCache.h"
#include "images/PictureRegistry.h"

#include <QPointer>
#include <memory>

namespace lantern {
namespace {

    QUrl view(const char* name)
    {
        return PanelRegistry::view(QStringLiteral("Lantern.Widgets"), QString::fromLatin1(name));
    }

    // The fixed texts of one list, read as Latin-1. The two flags are independent, so an entry can
    // go into both menus, as "info" does, or into one.
    struct ListSpec {
        const char* key;
        const char* panelName;
        const char* title;
        const char* subtitle;
        bool pve;
        bool pvp;
    };

    // A titled-text list with its detail page, panel and menu entries.
    TitledTextListScript& addList(const ShellContext& ctx, const ColorResolveScript& colors, const ListSpec& spec)
    {
        Shell& shell = ctx.shell;
        const QString key = QString::fromLatin1(spec.key);
        const QString panelName = QString::fromLatin1(spec.panelName);
        // The detail page is made before the list, which takes its address, and has a panel of its
        // own: "TipsPanel" gets "TipsPanelDetail".
        auto& page
            = ctx.keep(std::make_unique<TitledTextViewControl>(shell.makePanel(panelName + QStringLiteral("Detail"))));
        Panel* panel = shell.makePanel(panelName);
        auto& list = ctx.keep(std::make_unique<TitledTextListScript>(panel, &page, &shell.infoDialog(), colors));
        // The title is a constant property without a change signal, so it is set before the list
        // is registered; the menu entry below reads it too.
        list.setTitle(QString::fromLatin1(spec.title));
        auto* shown = &list;
        // The registry and the menu entries both run initAndShow, so the rows are built on the
        // first opening whichever way it comes.
        shell.registry().add({ key, view("TitledTextListPanel"), panel, shown, [shown] { shown->initAndShow(); } });
        const MenuModel::Entry entry { key, list.title(), QString::fromLatin1(spec.subtitle), {},
            [shown] { shown->initAndShow(); } };
        if (spec.pve) {
            shell.mainMenu().pveEntries()->add(entry);
        }
        if (spec.pvp) {
            shell.mainMenu().pvpEntries()->add(entry);
        }
        return list;
    }

    void wireLists(const ShellContext& ctx, const ColorResolveScript& colors)
    {
        auto* info = &addList(
            ctx, colors, { "info", "InfoPanel", "Information", "Game basics in five languages", true, true });
        auto* tips
            = &addList(ctx, colors, { "tips", "TipsPanel", "PvE Tips", "Hints for Save the World", true, false });
        auto* pvpTips
            = &addList(ctx, colors, { "pvptips", "PvPTipsPanel", "PvP Tips", "Hints for Battle Royale", false, true });
        auto* resources = &addList(ctx, colors,
            { "resources", "ResourcesPanel", "Resources", "Materials and where to find them", true, false });
        // The lists exist before the handlers are registered, so each callback has its target.
        // Data that arrives before a list opens is only stored there. Store names and list keys
        // are separate: the "info" list is fed by "basic_info".
        DataControlScript& store = ctx.data;
        store.onLangTexts(QStringLiteral("basic_info"), [info](const LangTexts& texts) { info->setData(texts); });
        store.onLangTexts(QStringLiteral("tips"), [tips](const LangTexts& texts) { tips->setData(texts); });
        store.onLangTexts(QStringLiteral("pvptips"), [pvpTips](const LangTexts& texts) { pvpTips->setData(texts); });
        // The name and record type match the declaration in WidgetsDataSets; change them together.
        store.onArray<Resource>(QStringLiteral("Data/resources"),
            [resources](const std::vector<Resource>& list) { resources->setData(list); });
    }

    FullImageScript& wireViewer(const ShellContext& ctx)
    {
        auto& zoom = ctx.keep(std::make_unique<ZoomableScrollViewScript>(ctx.services.scheduler));
        ImageCache* cache = &ctx.imageCache;
        // Captures a copy of the cache pointer and not ctx, so the function does not depend on the
        // context object after wiring ends.
        const auto request
            = [cache](const QString& url, ImageCacheRequester* requester) { cache->GetSpriteFromURL(url, requester); };
        // The viewer lets its picture go when it is destroyed; it goes back to the registry that
        // held the picture, and only while that registry lives.
        const QPointer<PictureRegistry> registry(&ctx.pictures);
        // Once the registry is gone, holding a picture yields an empty source instead of touching
        // a dead object.
        const auto hold = [registry](const QImage& picture) { return registry ? registry->hold(picture) : QString(); };
        const auto release = [registry](const QString& source) {
            if (registry) {
                registry->release(source);
            }
        };
        Panel* panel = ctx.shell.makePanel(QStringLiteral("FullImagePanel"));
        // The three picture functions are passed by position: request, hold, release.
        auto& viewer = ctx.keep(std::make_unique<FullImageScript>(ctx.services.device, ctx.services.analytics,
            ctx.services.settings, FullImageScript::Pictures { request, hold, release }, panel));
        viewer.setZoom(&zoom);
        // The last argument is empty here, where the lists pass their initAndShow call.
        ctx.shell.registry().add({ QStringLiteral("fullimage"), view("FullImagePanel"), panel, &viewer, {} });
        return viewer;
    }

} // namespace

WidgetsWired wireWidgets(const ShellContext& ctx)
{
    auto* colors = &ctx.keep(std::make_unique<ColorResolveScript>());
    // The handler registers under the same constant that the "colors" declaration names as its
    // consumer, so the two cannot drift apart.
    ctx.data.onList<ColorEntry>(
        QStringLiteral("colors"), [colors](const std::vector<ColorEntry>& list) { colors->SetColorData(list); },
        QString::fromLatin1(WidgetsDataSets::kColorResolver));
    ctx.qml.provide(colors);
    ctx.qml.provide(&ctx.keep(std::make_unique<ClickToast>(ctx.services.device)));
    // The label connects to the scheduler's frame signal in its constructor, so it needs no
    // further wiring to start measuring.
    ctx.qml.provide(&ctx.keep(std::make_unique<ShowFPS>(ctx.services.scheduler)));
    wireLists(ctx, *colors);
    auto& viewer = wireViewer(ctx);
    // Both results are references to kept objects, so the caller uses them without owning them.
    return { *colors, viewer };
}

} // namespace lantern
