/*
 * Builds the whole app by calling one wiring function per subsystem and passing results along
 * where one feature needs another. The core comes first because every other step takes it. Most
 * features need nothing else; the links between features are made here, by a callback, an adapter
 * or a direct argument, which fixes the order of the calls involved.
 */
#include "root/Wiring.h"

#include "app/MainMenuScript.h"
#include "app/Shell.h"
#include "app/settings/SettingsWiring.h"
#include "pvp/cosmetics/ShopNotifications.h"
#include "root/App.h"
#include "root/CollectionBookSources.h"
#include "services/backup/BackupWiring.h"
#include "services/notifications/NotificationPanelScript.h"
#include "services/notifications/ResearchAlarmScript.h"

#include <memory>

namespace lantern {

namespace {

    /// The item shop's bell and offer, answered by the notifications panel.
    class PanelShopNotifications final : public ShopNotifications {
    public:
        explicit PanelShopNotifications(NotificationPanelScript& panel)
            : m_panel(panel)
        {
        }
        void ShowShopDialog() override { m_panel.ShowShopDialog(); }
        void ToggleBRItemShopSub() override { m_panel.ToggleBRItemShopSub(); }
        [[nodiscard]] bool isShopSubscribed() const override { return m_panel.shopSubscribed(); }

    private:
        // The panel is not owned and must outlive this adapter.
        NotificationPanelScript& m_panel;
    };

} // namespace

Wired wireAll(App& app)
{
    const CoreContext core = wireCore(app);
    wireSettings(core);
    wireBackup(core);
    const MissionsWired missions = wireMissions(core);
    const HeroesWired heroes = wireHeroes(core);
    const WeaponsWired weapons = wireWeapons(core);
    const CollectionWired collection = wireCollection(core);
    // Needs the results of all three features, so it follows their wiring.
    connectCollectionBook(collection, heroes, weapons);
    const CosmeticsWired cosmetics = wireCosmetics(core);
    const ChallengesWired challenges = wireChallenges(core);
    const MapWired map = wireMap(core);
    const ResearchAlarmWired researchAlarm = wireResearchAlarm(core, app.notificationPresenter());
    // The callback below outlives this function's locals, so it captures the alarm's address and
    // not the local struct.
    ResearchAlarmScript* alarm = &researchAlarm.alarm;
    const StatsWired stats
        = wireStats(core, [alarm](const QString& uncollected) { alarm->setUncollectedInfo(uncollected); });
    const NotificationsWired notifications = wireNotifications(core, app.push());
    const FeedsWired feeds = wireFeeds(core);
    // Cosmetics is wired before the notifications panel exists, so its shop gets the target
    // afterwards. The core keeps the adapter alive beyond this call.
    cosmetics.shopNotifications.setTarget(&core.keep(std::make_unique<PanelShopNotifications>(notifications.panel)));
    const AdsWired ads = wireAds(core);
    const LinksWired links = wireLinks(core, ads);
    // The shell last: its start step applies the stored mode, which loads that mode's data
    // through the store whose consumers are all registered by now.
    Shell* shell = &app.shell();
    // Registered after the start steps that `wireCore` adds for loading the generic sets and
    // starting the image cache.
    shell->onMainScreenStart([shell] { shell->mainMenu().start(); });
    // Filled by position, so the values must stay in the order of the members of `Wired`.
    return { core, missions, heroes, weapons, collection, cosmetics, challenges, map, researchAlarm, stats,
        notifications, feeds, ads, links };
}

} // namespace lantern
