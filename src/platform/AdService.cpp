/*
 * Chooses the ad service from the settings, and answers each load or show request with a failure
 * signal where there is none.
 */
#include "platform/AdService.h"

#include "platform/DemoAdService.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace lantern {

// The signal is emitted inside the call, so a directly connected listener runs before load returns
// and must be connected beforehand.
void UnsupportedAdService::load(const QString& placement)
{
    Q_EMIT loadFailed(placement, QStringLiteral("NOT_SUPPORTED"), QStringLiteral("No ad service on this device"));
}

void UnsupportedAdService::show(const QString& placement)
{
    Q_EMIT showFailed(placement, QStringLiteral("NOT_SUPPORTED"), QStringLiteral("No ad service on this device"));
}

std::unique_ptr<AdService> makeAdService(const Settings& settings, Scheduler& scheduler)
{
    // Settings are read once; a later change needs a new service.
    const QString kind = settings.get(QStringLiteral("adService"));
    if (kind == QLatin1String("demo")) {
        DemoAdService::Timing timing;
        timing.loadMs = settings.getInt(QStringLiteral("adDemoLoadMs"));
        timing.videoSeconds = settings.getInt(QStringLiteral("adDemoVideoSeconds"));
        timing.rewardedSeconds = settings.getInt(QStringLiteral("adDemoRewardedSeconds"));
        return std::make_unique<DemoAdService>(scheduler, timing);
    }
    // "none" is a valid choice and stays silent.
    if (kind != QLatin1String("none")) {
        Log::warning(QStringLiteral("ads"), QStringLiteral("Unknown ad service \"%1\"; ads are off").arg(kind));
    }
    return std::make_unique<UnsupportedAdService>();
}

} // namespace lantern
