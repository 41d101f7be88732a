#include "root/Wiring.h"

#include "app/MainMenuScript.h"
#include "app/Shell.h"
#include "app/settings/SettingsWiring.h"
#include "root/App.h"

namespace lantern {

Wired wireAll(App& app)
{
    const CoreContext core = wireCore(app);
    wireSettings(core);
    const MissionsWired missions = wireMissions(core);
    const CosmeticsWired cosmetics = wireCosmetics(core);
    const ChallengesWired challenges = wireChallenges(core);
    const MapWired map = wireMap(core);
    // The shell last: its start step applies the stored mode, which loads that mode's data
    // through the store whose consumers are all registered by now.
    Shell* shell = &app.shell();
    shell->onMainScreenStart([shell] { shell->mainMenu().start(); });
    return { core, missions, cosmetics, challenges, map };
}

} // namespace lantern
