/*
 * Builds the objects behind the cosmetics screens, registers their panels, connects them to the
 * data store and adds their menu entries. The order follows the dependencies: pictures, art and
 * videos come first, then the detail dialog that cards open, then the catalogue, the search and
 * the shop. Panels need their controllers to be registered, so the controllers get their panel
 * pointers afterwards. Loading the catalogue waits for the main screen to start.
 */
#include "pvp/cosmetics/CosmeticsWiring.h"

#include "app/MainMenuScript.h"
#include "app/MenuModel.h"
#include "app/Panel.h"
#include "app/PanelRegistry.h"
#include "app/Shell.h"
#include "app/widgets/CoreContext.h"
#include "data/DataControlScript.h"
#include "images/SpriteResolver.h"
#include "platform/Services.h"
#include "pvp/cosmetics/CosmeticArt.h"
#include "pvp/cosmetics/CosmeticPictures.h"
#include "pvp/cosmetics/CosmeticsDataSets.h"
#include "pvp/cosmetics/CosmeticsListScript.h"
#include "pvp/cosmetics/CosmeticsSearchScript.h"
#include "pvp/cosmetics/QELPvPSalesScript.h"
#include "pvp/cosmetics/QuickImageDialogScript.h"
#include "pvp/cosmetics/ShopNotifications.h"
#include "pvp/cosmetics/YoutubeRepoScript.h"

#include <memory>

namespace lantern {
namespace {

    const QString kUri = QStringLiteral("Lantern.Cosmetics");

    // Registers a panel shown by `view` with its controller; `open` is what --open and the
    // smoke test do to show it.
    Panel* addPanel(const CoreContext& core, const char* key, const char* panelName, const char* view,
        QObject* controller, std::function<void()> open)
    {
        Panel* panel = core.shell.makePanel(QString::fromLatin1(panelName));
        core.shell.registry().add({ QString::fromLatin1(key), PanelRegistry::view(kUri, QString::fromLatin1(view)),
            panel, controller, std::move(open) });
        return panel;
    }

    // Routes each store document or list to the object that uses it. The callbacks hold plain
    // pointers, so the catalogue and the video store must live as long as the data store can still
    // call them.
    void feedFromStore(DataControlScript& store, CosmeticsListScript& list, YoutubeRepoScript& videos)
    {
        auto* l = &list;
        auto* v = &videos;
        store.onDocument<CosmeticsData>(
            QStringLiteral("cosmetics-major"), [l](const CosmeticsData& major) { l->setMajorData(major); });
        store.onDocument<CosmeticsData>(
            QStringLiteral("cosmetics-minor"), [l](const CosmeticsData& minor) { l->setMinorData(minor); });
        store.onDocument<UpcomingData>(
            QStringLiteral("cosmetics-upcoming"), [l](const UpcomingData& upcoming) { l->setUpcomingData(upcoming); });
        store.onList<ColorEntry>(
            QStringLiteral("colors"), [l](const std::vector<ColorEntry>& colors) { l->chooser().Init(colors); },
            QString::fromLatin1(CosmeticsDataSets::kRaritySelection));
        store.onList<EmoteEntry>(
            QStringLiteral("youtube"), [v](const std::vector<EmoteEntry>& emotes) { v->SetData(emotes); });
        // The entry type travels with the entries, so one callback serves all the video sets.
        store.onVideoSets<SimpleYTEntry>(
            [v](const std::vector<SimpleYTEntry>& entries, const QString& type) { v->SetData(entries, type); });
    }

} // namespace

CosmeticsWired wireCosmetics(const CoreContext& core)
{
    const Services& s = core.services;
    // core.keep takes over the new object and hands back a reference, which is how the objects
    // below can refer to one another after this function returns.
    auto& art = core.keep(std::make_unique<ResolverCosmeticArt>(core.sprites, core.colors));
    auto& pictures = core.keep(std::make_unique<CachePictures>(core.imageCache, core.pictures));
    auto& videos = core.keep(std::make_unique<YoutubeRepoScript>(s.device, s.prefs, s.settings));
    auto& detail = core.keep(std::make_unique<QuickImageDialogScript>(
        QuickImageDialogScript::Services { s.clock, s.scheduler, s.http, s.settings, s.device, s.analytics }, pictures,
        art, videos));
    // Passed on by value, so a local is enough here, but it holds references and a pointer: the
    // pictures, the art and the dialog must outlive every card made with it.
    const CosmeticCardContext cards { pictures, art, &detail };
    auto& list = core.keep(std::make_unique<CosmeticsListScript>(s.prefs, s.settings, s.device, videos, cards));
    // The search reads its snapshots from the catalogue and shows its results there, so the
    // catalogue has to exist first.
    auto& search = core.keep(std::make_unique<CosmeticsSearchScript>(list, cards, videos));
    // The push subsystem's notifications panel takes over the shop's topic offer once it is wired.
    auto& notifications = core.keep(std::make_unique<ShopNotificationsRelay>());
    auto& shop = core.keep(std::make_unique<QELPvPSalesScript>(
        QELPvPSalesScript::Services { s.clock, s.scheduler, s.http, s.prefs, s.settings, s.device, s.analytics },
        videos, cards, notifications));

    // The callbacks below run after this function has returned, so they copy plain pointers to the
    // kept objects.
    auto* l = &list;
    auto* sh = &shop;
    auto* d = &detail;
    auto* v = &videos;
    // The categories, catalogue and upcoming panels share one controller, the catalogue. This one
    // passes an empty open action, as it has nothing to fill first.
    Panel* categories = addPanel(core, "cosmetics", "CosmeticsCategories", "CosmeticsCategoriesPanel", l, {});
    // Outfits are only a default for an empty grid; a list that is already there stays.
    Panel* catalogue = addPanel(core, "cosmeticlist", "CosmeticsPanel", "CosmeticsPanel", l, [l] {
        if (!l->grid().count()) {
            l->ShowOutfits();
        }
    });
    Panel* upcoming
        = addPanel(core, "upcoming", "UpcomingCosmeticsPanel", "UpcomingPanel", l, [l] { l->ShowLeaked(); });
    Panel* searchPanel = addPanel(core, "cosmeticsearch", "CosmeticSearchPanel", "CosmeticSearchPanel", &search, {});
    Panel* shopPanel = addPanel(core, "itemshop", "ItemShopPanel", "ItemShopPanel", sh, [sh] { sh->show(); });
    Panel* detailPanel = addPanel(core, "cosmeticdetail", "CosmeticDetail-IsDialog", "CosmeticDetailDialog", d, [l, d] {
        // Shows the catalogue's first item, as a tap on its card would before its icon arrived.
        const auto items = l->items();
        // An empty catalogue opens nothing. The local `items` keeps the snapshot alive while
        // `item` refers into it.
        if (!items->empty()) {
            const CosmeticsResponse& item = items->front();
            // Same preference as a card's gallery address: the featured picture, then the PNG,
            // then none.
            const QString larger = item.images.hasFeatured() ? item.images.featured
                : item.images.hasPng()                       ? item.images.png
                                                             : QString();
            // The picture is null, with the card width of 330 given as both its width and height.
            // The flags say neither sale nor upcoming, and the last two arguments stand for no
            // upcoming item and no Lego picture.
            d->Show(QImage(), PvPSalePrefabScript::kWidth, PvPSalePrefabScript::kWidth, larger, false, false, item.id,
                item, std::nullopt, {});
        }
    });
    Panel* picker = addPanel(core, "videopicker", "VideoPicker-IsDialog", "VideoPickerDialog", v, {});
    // The panels exist only now, so the controllers learn of them here. Without its panel, the
    // shop's show() would load the shop but open nothing.
    l->setPanels(catalogue, upcoming);
    sh->setPanel(shopPanel);
    d->setPanel(detailPanel);
    v->setPicker(picker);

    feedFromStore(core.data, list, videos);

    MenuModel& menu = *core.shell.mainMenu().pvpEntries();
    const QString cosmeticsIcon = SpriteResolver::sourceFor(QStringLiteral("Images/Menu/cosmetics"));
    // Categories and search open their panels directly, while the upcoming and shop entries go
    // through their controllers, which have content to prepare.
    menu.add({ QStringLiteral("cosmetics"), QStringLiteral("Cosmetics"),
        QStringLiteral("Every outfit, emote and wrap by rarity"), cosmeticsIcon,
        [categories] { categories->open(); } });
    menu.add({ QStringLiteral("cosmeticsearch"), QStringLiteral("Search Cosmetics"),
        QStringLiteral("Find any cosmetic by name, description or price"), cosmeticsIcon,
        [searchPanel] { searchPanel->open(); } });
    menu.add({ QStringLiteral("upcoming"), QStringLiteral("Upcoming Items"),
        QStringLiteral("Cosmetics not in the shop yet"), cosmeticsIcon, [l] { l->ShowLeaked(); } });
    menu.add({ QStringLiteral("itemshop"), QStringLiteral("Item Shop"), QStringLiteral("Today's shop, refreshed daily"),
        SpriteResolver::sourceFor(QStringLiteral("Images/Menu/shop")), [sh] { sh->show(); } });
    // The same call as the menu entry, so the first opening loads the shop whichever way the
    // player comes.
    core.shell.mainMenu().setShopOpener([sh] { sh->show(); });
    core.shell.onMainScreenStart([l] { l->load(); });
    // These are references to objects core keeps; the caller owns none of them.
    return { list, videos, shop, detail, notifications };
}

} // namespace lantern
