/*
 * Builds the video and news panels, registers how each is opened, and adds their entries to the
 * two game-mode menus. Videos are made first, because a fetched news document passes its curated
 * lists on to that panel. Menu state is given as functions that read the controllers, and signals
 * from the controllers refresh both menus. The first fetch waits for the main screen to start.
 */
#include "feeds/FeedsWiring.h"

#include "app/MainMenuScript.h"
#include "app/MenuModel.h"
#include "app/PanelRegistry.h"
#include "app/Shell.h"
#include "app/widgets/CoreContext.h"
#include "feeds/NewsControllerScript.h"
#include "feeds/VideosPanelScript.h"
#include "platform/Settings.h"

#include <memory>

namespace lantern {
namespace {

    const QString kUri = QStringLiteral("Lantern.Feeds");

    // The video panel opens the list of the mode shown, or the other one when that list is empty.
    void openVideosOfMode(VideosPanelScript& videos, const MainMenuScript& menu)
    {
        // The shown mode's own list wins when both lists are filled or both are empty. Example for
        // the PvE menu: with no PvE videos but some PvP ones, the test is false || !true, so `pve`
        // is false and the PvP list opens.
        const bool pve = menu.pveMenu() ? videos.stwButtonVisible() || !videos.brButtonVisible()
                                        : !videos.brButtonVisible() && videos.stwButtonVisible();
        if (pve) {
            videos.ShowSTWVideos();
        } else {
            videos.ShowBRVideos();
        }
    }

} // namespace

FeedsWired wireFeeds(const CoreContext& core)
{
    Shell& shell = core.shell;
    const Services& s = core.services;
    const VideoCellServices cells { &core.imageCache, &core.pictures, &s.device,
        s.settings.get(QStringLiteral("videoWatchBaseUrl")) };

    Panel* videosPanel = shell.makePanel(QStringLiteral("VideosPanel"));
    auto* videos = &core.keep(std::make_unique<VideosPanelScript>(s.prefs, cells, videosPanel));
    MainMenuScript* menu = &shell.mainMenu();
    // The open action reads the menu mode when it runs, not here, so it follows later mode
    // switches.
    shell.registry().add({ QStringLiteral("videos"), PanelRegistry::view(kUri, QStringLiteral("VideosPanel")),
        videosPanel, videos, [videos, menu] { openVideosOfMode(*videos, *menu); } });

    Panel* newsPanel = shell.makePanel(QStringLiteral("NewsPanel"));
    auto* news = &core.keep(std::make_unique<NewsControllerScript>(NewsControllerScript::Deps { s.http, s.clock,
        s.prefs, s.device, s.analytics, s.settings.get(QStringLiteral("newsUrl")), cells, newsPanel, videos }));
    shell.registry().add({ QStringLiteral("news"), PanelRegistry::view(kUri, QStringLiteral("NewsPanel")), newsPanel,
        news, [news] { news->openAndLoad(); } });

    MenuModel* pve = menu->pveEntries();
    MenuModel* pvp = menu->pvpEntries();
    const MenuModel::Entry newsEntry { QStringLiteral("news"), QStringLiteral("News"),
        QStringLiteral("News, forum posts and videos"), {}, [news] { news->openAndLoad(); } };
    const MenuModel::State newsState { {}, [news] { return news->newBadge(); } };
    // Both menus share one entry and one badge flag, so opening the news from either menu clears
    // the badge in both.
    pve->add(newsEntry, newsState);
    pvp->add(newsEntry, newsState);
    pve->add({ QStringLiteral("stwvideos"), QStringLiteral("Save the World Videos"),
                 QStringLiteral("The curated PvE video list"), {}, [videos] { videos->ShowSTWVideos(); } },
        { [videos] { return videos->stwButtonVisible(); }, [videos] { return videos->stwNew(); } });
    pvp->add({ QStringLiteral("brvideos"), QStringLiteral("Battle Royale Videos"),
                 QStringLiteral("The curated PvP video list"), {}, [videos] { videos->ShowBRVideos(); } },
        { [videos] { return videos->brButtonVisible(); }, [videos] { return videos->brNew(); } });
    // The lambdas in the entries have no change signal of their own, so both models are refreshed
    // whenever a badge or a list's visibility changes.
    const auto refreshMenus = [pve, pvp] {
        pve->refresh();
        pvp->refresh();
    };
    // `pve` is the context object of these connections, so they end when it is destroyed.
    QObject::connect(news, &NewsControllerScript::newBadgeChanged, pve, refreshMenus);
    QObject::connect(videos, &VideosPanelScript::buttonsChanged, pve, refreshMenus);
    QObject::connect(videos, &VideosPanelScript::badgesChanged, pve, refreshMenus);

    shell.onMainScreenStart([videos] { videos->start(); });
    shell.onMainScreenStart([news] { news->start(); });
    return { *news, *videos };
}

} // namespace lantern
