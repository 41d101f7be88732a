// The mission feed and the daily llama: decoded, then each zone's missions sorted as the lists
// sort them, which must be a strict weak order whatever the feed holds.
#include "FuzzSetup.h"
#include "pve/missions/Records.h"

#include <algorithm>

using namespace lantern;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::setUpOnce();
    const QByteArray text = fuzz::bytes(data, size);
    if (auto feed = decodeJson<MissionsResponse>(text)) {
        for (MissionZone& zone : feed->zones) {
            for (auto* list : { &zone.specialMissions, &zone.normalMissions }) {
                std::stable_sort(list->begin(), list->end(),
                    [](const MissionData& a, const MissionData& b) { return a.CompareTo(b) < 0; });
            }
        }
    }
    (void)decodeJson<QELLlama>(text);
    return 0;
}
