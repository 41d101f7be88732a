#include "root/Wiring.h"

#include "app/MainMenuScript.h"
#include "app/Shell.h"
#include "app/settings/SettingsWiring.h"
#include "root/App.h"
#include "services/backup/BackupWiring.h"
#include "services/notifications/ResearchAlarmScript.h"

namespace lantern {

Wired wireAll(App& app)
{
    const CoreContext core = wireCore(app);
    wireSettings(core);
    wireBackup(core);
    const MissionsWired missions = wireMissions(core);
    const HeroesWired heroes = wireHeroes(core);
    const WeaponsWired weapons = wireWeapons(core);
    const CosmeticsWired cosmetics = wireCosmetics(core);
    const ChallengesWired challenges = wireChallenges(core);
    const MapWired map = wireMap(core);
    const ResearchAlarmWired researchAlarm = wireResearchAlarm(core, app.notificationPresenter());
    ResearchAlarmScript* alarm = &researchAlarm.alarm;
    const StatsWired stats
        = wireStats(core, [alarm](const QString& uncollected) { alarm->setUncollectedInfo(uncollected); });
    // The shell last: its start step applies the stored mode, which loads that mode's data
    // through the store whose consumers are all registered by now.
    Shell* shell = &app.shell();
    shell->onMainScreenStart([shell] { shell->mainMenu().start(); });
    return { core, missions, heroes, weapons, cosmetics, challenges, map, researchAlarm, stats };
}

} // namespace lantern
