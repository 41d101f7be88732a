/*
 * Creates the ad service and the controller that runs on it, both handed to the core to keep. The
 * controller gets its dialog panel and is provided to QML first; its start() waits for the main
 * screen.
 */
#include "services/ads/AdsWiring.h"

#include "app/Shell.h"
#include "app/widgets/CoreContext.h"
#include "data/DataControlScript.h"
#include "platform/AdService.h"
#include "services/ads/AdControllerScript.h"

namespace lantern {

AdsWired wireAds(const CoreContext& core)
{
    const Services& s = core.services;
    AdService& service = core.keep(makeAdService(s.settings, s.scheduler));
    auto* ads = &core.keep(std::make_unique<AdControllerScript>(
        s.clock, s.scheduler, s.prefs, s.settings, service, s.analytics, core.data.updateLog()));
    ads->setDialogPanel(core.shell.makePanel(QStringLiteral("AdDialog-IsDialog")));
    core.qml.provide(ads);
    core.shell.onMainScreenStart([ads] { ads->start(); });
    return { *ads };
}

} // namespace lantern
