// Every data set's decoder: the bytes as each versioned document, cosmetics document and bare
// array the store reads, and as the version probe that guards downloads.
#include "FuzzSetup.h"
#include "app/widgets/Records.h"
#include "data/Records.h"
#include "images/Records.h"
#include "platform/Json.h"
#include "pve/collection/Records.h"
#include "pve/heroes/Records.h"
#include "pve/weapons/Records.h"
#include "pvp/challenges/Records.h"
#include "pvp/cosmetics/Records.h"
#include "pvp/map/Records.h"
#include "services/notifications/Records.h"

#include <cstdlib>

using namespace lantern;

namespace {

// Decodes the bytes as one document type and throws the result away. Refused input is a normal
// outcome; only a crash or a broken promise about the error and the report counts as a finding.
template <class Doc> void decodeAs(const QByteArray& text)
{
    QString error;
    jsondecode::DecodeReport report;
    // The error and the report are new for each call, so text left by an earlier decoder cannot
    // hide a silent failure.
    const auto doc = decodeJson<Doc>(text, &error, QString(), &report);
    // A failed decode always says why; a used one never drops more than it reports.
    if ((!doc && error.isEmpty()) || report.paths.size() > report.dropped) {
        // Two paths with five drops pass, since the list may be shorter than the count; three
        // paths with two drops abort. Aborting makes the fuzzer keep the input.
        std::abort();
    }
}

template <class T> void decodeArrayAs(const QByteArray& text)
{
    QString error;
    if (!JSONUtil::getJsonArray<T>(text, &error) && error.isEmpty()) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::setUpOnce();
    const QByteArray text = fuzz::bytes(data, size);
    // Every type gets the same bytes, so one input tries all the decoders. A new record type is
    // covered only once it has a line here.
    decodeAs<DataHolder<ColorEntry>>(text);
    decodeAs<DataHolder<NotificationTopics>>(text);
    decodeAs<DataHolder<QString>>(text);
    decodeAs<DataHolder<TitledText>>(text);
    decodeAs<DataHolder<EternalEntry>>(text);
    decodeAs<DataHolder<IconDescriptor>>(text);
    decodeAs<DataHolder<HeroesData>>(text);
    decodeAs<DataHolder<STWWeapon>>(text);
    decodeAs<DataHolder<TrapInformation>>(text);
    decodeAs<DataHolder<PvPWeaponType>>(text);
    decodeAs<DataHolder<BPData>>(text);
    decodeAs<DataHolder<BRTrackable>>(text);
    decodeAs<DataHolder<PvPItem>>(text);
    decodeAs<DataHolder<MapMarkerType>>(text);
    decodeAs<DataHolder<EmoteEntry>>(text);
    decodeAs<DataHolder<SimpleYTEntry>>(text);
    decodeAs<CosmeticsData>(text);
    decodeAs<UpcomingData>(text);
    decodeArrayAs<Resource>(text);
    decodeArrayAs<MythicLeadGroup>(text);
    decodeArrayAs<DefenderGroup>(text);
    decodeArrayAs<CBReward>(text);
    decodeArrayAs<DailyReward>(text);
    decodeArrayAs<WeaponMigrationEntry>(text);
    (void)documentVersion(text);
    return 0;
}
