/*
 * Builds the controllers of the map, the weapons and the items, and ties each to its panel, its
 * registry entry, its menu entry and its data. All three share one art object, which is created
 * first because they take it by reference. The controllers are handed to core.keep(), and the
 * callbacks hold plain pointers to them, so they must stay alive as long as those callbacks can
 * run. Data comes in through the onList() callbacks; opening a view is what starts its loading.
 */
#include "pvp/map/MapWiring.h"

#include "app/MainMenuScript.h"
#include "app/Panel.h"
#include "app/PanelRegistry.h"
#include "app/Shell.h"
#include "app/widgets/CoreContext.h"
#include "data/DataControlScript.h"
#include "data/UpdateHandler.h"
#include "images/ImageCache.h"
#include "images/PictureRegistry.h"
#include "images/SpriteResolver.h"
#include "platform/Settings.h"
#include "pvp/map/MapChestScript.h"
#include "pvp/map/PvPItemListScript.h"
#include "pvp/map/PvPWeaponListScript.h"
#include "pvp/map/SpritePvPArt.h"

#include <QPointer>
#include <memory>

namespace lantern {
namespace {

    QUrl view(const char* name)
    {
        return PanelRegistry::view(QStringLiteral("Lantern.Map"), QString::fromLatin1(name));
    }

    void addMenuEntry(Shell& shell, const char* key, const char* title, const char* subtitle, const char* icon,
        std::function<void()> open)
    {
        shell.mainMenu().pvpEntries()->add({ QString::fromLatin1(key), QString::fromLatin1(title),
            QString::fromLatin1(subtitle), SpriteResolver::sourceFor(QString::fromLatin1(icon)), std::move(open) });
    }

    // The map reaches the image cache's cached kind, and shows what it delivers through the
    // picture registry while that registry lives.
    MapChestScript::Pictures mapPictures(const CoreContext& core)
    {
        // The cache is captured as a plain pointer and has to outlive the map's use of it. The
        // registry is watched by a QPointer instead: once it is gone, holding a picture yields an
        // empty source and releasing one does nothing.
        ImageCache* cache = &core.imageCache;
        const QPointer<PictureRegistry> registry(&core.pictures);
        // The callbacks are matched by position: fetch, hold, release, and the test for the
        // placeholder. The placeholder is decoded once, when the last lambda is created, and
        // QImage's == then compares picture contents, not addresses.
        return {
            [cache](const QString& url, ImageCacheRequester* requester) { cache->GetSpriteFromURL(url, requester); },
            [registry](const QImage& picture) { return registry ? registry->hold(picture) : QString(); },
            [registry](const QString& source) {
                if (registry) {
                    registry->release(source);
                }
            },
            [unknown = SpriteResolver::decodeUnknown()](const QImage& picture) { return picture == unknown; },
        };
    }

    MapChestScript& wireMapPanel(const CoreContext& core, PvPArt& art)
    {
        Shell& shell = core.shell;
        const Services& s = core.services;
        auto* map
            = &core.keep(std::make_unique<MapChestScript>(s.prefs, s.device, s.scheduler, art, mapPictures(core)));
        // The setting is a whole percentage: 150 becomes a zoom of 1.5. Dividing by 100 without
        // the decimal point would cut that to 1.
        map->setStartZoom(s.settings.getInt(QStringLiteral("mapStartZoom")) / 100.0);
        Panel* panel = shell.makePanel(QStringLiteral("MapPanel"));
        const QPointer<Panel> shown(panel);
        // Loading comes before opening, and still happens when the panel no longer exists.
        const auto open = [map, shown] {
            map->loadIfNeeded();
            if (shown) {
                shown->open();
            }
        };
        // The registry and the menu get the same callback, so neither way in can skip the loading.
        shell.registry().add({ QStringLiteral("map"), view("MapPanel"), panel, map, open });
        addMenuEntry(shell, "map", "Map", "Island map, chests and a random landing spot", "Images/Menu/map", open);
        core.updates.setMapInfoSink(map);
        core.data.onList<MapMarkerType>(QStringLiteral("mapmarkers"),
            [map](const std::vector<MapMarkerType>& layers) { map->SetMarkerData(layers); });
        // The names arrive as a vector and are copied into the QStringList that the map takes.
        core.data.onList<QString>(QStringLiteral("maplocations"),
            [map](const std::vector<QString>& names) { map->SetLocations(QStringList(names.begin(), names.end())); });
        return *map;
    }

    // What tells the two arsenal views apart in their wiring.
    struct ArsenalSpec {
        // wireMap() fills these fields by position, so a change of order here must be made there
        // too. They are plain pointers, meant for string literals.
        const char* key;
        const char* panelName;
        const char* pickerKey;
        const char* pickerName;
        const char* title;
        const char* subtitle;
        const char* icon;
    };

    // An arsenal view with its picture picker, its PvP menu entry and the data set it shows.
    template <class View, class Record>
    View& wireArsenal(const CoreContext& core, PvPArt& art, const ArsenalSpec& spec, const QString& set)
    {
        // View has to offer loadAndShow(), picker() and initList(), and Record must be the element
        // type that initList() takes.
        Shell& shell = core.shell;
        Panel* panel = shell.makePanel(QString::fromLatin1(spec.panelName));
        Panel* picker = shell.makePanel(QString::fromLatin1(spec.pickerName) + QStringLiteral("-IsDialog"));
        auto* shown = &core.keep(std::make_unique<View>(art, core.services.scheduler, panel, picker));
        // Unlike the map's callback this one does not touch the panel, which the view was given
        // and opens by itself.
        const auto open = [shown] { shown->loadAndShow(); };
        shell.registry().add({ QString::fromLatin1(spec.key), view(spec.panelName), panel, shown, open });
        // The picker has a registry entry of its own but an empty open callback and no menu entry,
        // as it is reached from within its view.
        shell.registry().add(
            { QString::fromLatin1(spec.pickerKey), view(spec.pickerName), picker, &shown->picker(), {} });
        addMenuEntry(shell, spec.key, spec.title, spec.subtitle, spec.icon, open);
        core.data.onList<Record>(set, [shown](const std::vector<Record>& list) { shown->initList(list); });
        return *shown;
    }

} // namespace

MapWired wireMap(const CoreContext& core)
{
    // Has to come before the three views, which keep using it.
    auto& art = core.keep(std::make_unique<SpritePvPArt>(core.sprites, core.colors));
    MapChestScript& map = wireMapPanel(core, art);
    auto& weapons = wireArsenal<PvPWeaponListScript, PvPWeaponType>(core, art,
        { "pvpweapons", "PvPWeaponsPanel", "pvpweaponpicker", "PvPWeaponPicker", "Weapons",
            "Compare two weapons stat by stat", "Images/Menu/weapons" },
        QStringLiteral("pvpweps"));
    // "pvpitems" is both the registry key and the name of the data set here, whereas the weapons
    // use two different names.
    auto& items = wireArsenal<PvPItemListScript, PvPItem>(core, art,
        { "pvpitems", "PvPItemsPanel", "pvpitempicker", "PvPItemPicker", "Items", "Every consumable, page by page",
            "Images/BR/item-shield-flask" },
        QStringLiteral("pvpitems"));
    return { map, weapons, items };
}

} // namespace lantern
