/*
 * Generates two JSON documents from the given time alone: a mission feed and a daily llama offer.
 * For the feed, the minute seeds one random generator, and a `ZoneBuilder` for each zone template
 * turns fixed reward texts into missions by drawing levels, rewards, expiry times and order. The
 * generator and a cursor over the mission names are passed by reference from zone to zone, so the
 * order of zones and draws is part of the result. Adding, removing or moving a draw changes what
 * follows it in the same feed.
 */
#include "MissionFeed.h"

#include "Rng.h"
#include "UtcText.h"

#include <cstdint>
#include <ctime>
#include <nlohmann/json.hpp>
#include <vector>

namespace lantern::contentserver {

namespace {

    using Clock = std::chrono::system_clock;
    using Json = nlohmann::ordered_json;

    // These category texts go out unchanged as "missionCategory", so editing one changes what
    // clients read and match on.
    constexpr std::string_view kMiniBossCategory = "MiniBossCategory";
    constexpr std::string_view kGroupCategory = "GroupCategory";
    constexpr std::string_view kStandardCategory = "StandardCategory";
    constexpr std::string_view kStormLow = "StormLowCategory";
    constexpr std::string_view kStormNature = "ElemementalZoneNatureCategory";
    constexpr std::string_view kStormFire = "ElemementalZoneFireCategory";
    constexpr std::string_view kStormWater = "ElemementalZoneWaterCategory";

    constexpr std::string_view kBackupZoneSuffix = " (backup copy)";
    // Combined by XOR with the minute number to seed the backup copy. The high bits it sets lie
    // far above any present-day minute count, so a backup seed does not meet the primary seed of
    // another minute.
    constexpr std::uint64_t kBackupSalt = 0x5eed'bac0'0000'0001ULL;

    /// A mini-boss alert; a few carry no power level so clients see that case too.
    struct Alert {
        std::string_view rewards;
        // Makes the mission report level 0; a level is still drawn for it.
        bool withoutPowerLevel = false;
    };

    struct Storm {
        std::string_view category;
        std::string_view rewards;
    };

    /// The fixed part of a zone. Reward texts are fixed so that every feed holds every reward word
    /// a client filters or draws an icon for; the seed varies names, power levels, order and times.
    struct ZoneTemplate {
        std::string_view name;
        // Each mission picks one level from this list and one text from `missionRewards`, so both
        // need at least one entry in every template.
        std::vector<int> powerLevels;
        std::vector<Alert> alerts;
        std::vector<Storm> storms;
        std::vector<std::string_view> groupAlerts; ///< alert rewards of the special group missions
        std::vector<std::string_view> missionRewards;
        int normalGroupMissions = 0;
        int normalMissions = 0;
    };

    const std::vector<ZoneTemplate>& zoneTemplates()
    {
        // Built once, on the first call, and shared read-only afterwards. The views refer to
        // string literals, so they stay valid. Order matters: the last entry is the zone whose
        // name gets the backup suffix, and a new entry shifts the draws of the zones after it.
        static const std::vector<ZoneTemplate> zones {
            {
                "Stonewood",
                { 3, 5, 9, 15, 19 },
                { { "Hero XP x 300" }, { "Mini Reward Llama x 1, Event Tickets (250)" },
                    { "Schematic: Brambleguard Shotgun (Rare)" }, { "RE-PERK! x 15" }, { "PERK-UP! (Uncommon) x 40" } },
                {}, // no storms in the first zone
                { "PERK-UP! (Epic) x 2, PERK-UP! (Epic) x 2" },
                { "Hero XP x 150, Schematic XP x 120, Survivor XP x 90",
                    "Mini Reward Llama x 1, Planks x 30, Rough Ore x 12", "Schematic XP x 200, Pure Drop of Rain x 4",
                    "Survivor XP x 180, Nuts 'n' Bolts x 10" },
                2,
                2,
            },
            {
                "Plankerton",
                { 19, 23, 28, 34, 40 },
                { { "vBucks x 50" }, { "Schematic XP x 800" }, { "Survivor XP x 750" }, { "PERK-UP! (Rare) x 30" },
                    { "Transform Key: Ranged Weapon (Epic)" } },
                { { kStormLow, "Pure Drop of Rain x 6" }, { kStormFire, "FIRE-UP! x 10" } },
                { "RE-PERK! x 30" },
                { "Hero XP x 420, Lightning in a Bottle x 3",
                    "Schematic XP x 480, Mini Reward Llama x 1, Active Powercell x 2",
                    "Survivor XP x 460, Schematic: Brambleguard Shotgun (Rare)",
                    "Pure Drop of Rain x 8, Rotating Gizmo x 3" },
                2,
                2,
            },
            {
                "Canny Valley",
                { 40, 46, 52, 58, 64, 70 },
                { { "Lead Survivor: The Cartographer (Mythic)" }, { "Hero: Stormwarden Ilse (Legendary)" },
                    { "Pure Drop of Rain x 10" }, { "Lightning in a Bottle x 10" }, { "Eye of the Storm x 4" },
                    { "Defender: Rifle Defender (Epic)" } },
                { { kStormNature, "AMP-UP! x 20" }, { kStormWater, "FROST-UP! x 20" },
                    { kStormLow, "Lightning in a Bottle x 8, Event Tickets (250)" } },
                { "Schematic: Thornhollow Rifle (Legendary)", "Mini Reward Llama x 2" },
                { "Hero XP x 980, Eye of the Storm x 2", "Schematic XP x 1100, Lightning in a Bottle x 6",
                    "Survivor XP x 1050, Survivor (Epic)", "Mini Reward Llama x 2, Storm Shard x 3" },
                2,
                2,
            },
            {
                "Twine Peaks",
                { 70, 76, 82, 88, 94, 100, 108, 124, 140 },
                { { "vBucks x 80" }, { "Survivor (Mythic)" }, { "Schematic: Ironbark Longbow (Legendary)" },
                    { "PERK-UP! (Legendary) x 5" }, { "PERK-UP! (Epic) x 25" }, { "Storm Shard x 12" },
                    { "Gold x 1200" } },
                { { kStormFire, "FIRE-UP! x 35" }, { kStormWater, "FROST-UP! x 35" }, { kStormNature, "AMP-UP! x 35" },
                    { kStormLow, "Eye of the Storm x 6, Storm Shard x 4" } },
                { "vBucks x 100", "Storm Shard x 10, PERK-UP! (Legendary) x 4" },
                { "Hero XP x 2400, Storm Shard x 8",
                    "Schematic XP x 2600, Eye of the Storm x 5, Schematic: Ironbark Longbow (Epic)",
                    "Survivor XP x 2500, Lead Survivor: Quartermaster (Legendary)",
                    "Mini Reward Llama x 3, Defender: Pistol Defender (Epic)" },
                2,
                2,
            },
            {
                "Frostfall Event",
                { 58, 76, 94, 108 },
                { { "Hero: Frostfall Sentinel (Legendary)" }, { "Mini Reward Llama x 2, Event Tickets (500)", true },
                    { "Event Tickets (1500)" } },
                { { kStormLow, "PERK-UP! (Epic) x 10" } },
                {}, // the event zone has no group mission
                { "Gold x 400, Hero XP x 1600", "Schematic XP x 1800, Storm Shard x 6" },
                0,
                1,
            },
        };
        return zones;
    }

    /// What varies between the missions of a zone, apart from the drawn name, level, rewards and time.
    struct MissionShape {
        std::string_view category = {};
        std::string_view alertRewards = {}; ///< empty: a normal mission, which leaves the member out
        // Adds the group suffix to the mission name; the category is set separately, so both must
        // be given for a group mission.
        bool group = false;
        bool withoutPowerLevel = false;
        int minMinutes = 30; ///< expiry window, counted from the start of the current minute
        int maxMinutes = 23 * 60;
    };

    /// Builds the missions of one zone from its template.
    class ZoneBuilder {
    public:
        /// `typeCursor` runs on through all zones of a feed, so every mission name appears in it.
        ZoneBuilder(const ZoneTemplate& zone, Rng& rng, std::size_t& typeCursor, Clock::time_point minute)
            : zone_(zone)
            , rng_(rng)
            , typeCursor_(typeCursor)
            , minute_(minute)
        {
        }

        // Makes one mission for each alert, storm and group alert of the template, then the normal
        // ones by count. "Stonewood" gives 5 + 0 + 1 = 6 special and 2 + 2 = 4 normal missions.
        // Each call moves the shared generator and cursor on.
        Json build(std::string zoneName)
        {
            Json special = Json::array();
            // Alerts have the widest spread within a day, from 12 minutes to 23 hours 50 minutes,
            // so a feed can hold some that end soon.
            for (const Alert& alert : zone_.alerts)
                special.push_back(mission({ .category = kMiniBossCategory,
                    .alertRewards = alert.rewards,
                    .withoutPowerLevel = alert.withoutPowerLevel,
                    .minMinutes = 12,
                    .maxMinutes = 23 * 60 + 50 }));
            // Storms last longer, from 6 hours to 3 days.
            for (const Storm& storm : zone_.storms)
                special.push_back(mission({ .category = storm.category,
                    .alertRewards = storm.rewards,
                    .minMinutes = 6 * 60,
                    .maxMinutes = 3 * 24 * 60 }));
            // Group alerts name no window and so take the default of 30 minutes to 23 hours.
            for (std::string_view alertRewards : zone_.groupAlerts)
                special.push_back(mission({ .category = kGroupCategory, .alertRewards = alertRewards, .group = true }));
            // Mixes the three kinds of special mission. It draws from the shared generator, so
            // moving it below the normal missions would change their levels, rewards and times.
            shuffle(special);

            // These are not shuffled: group missions come first, then standard ones.
            Json normal = Json::array();
            for (int i = 0; i < zone_.normalGroupMissions; ++i)
                normal.push_back(mission({ .category = kGroupCategory, .group = true }));
            for (int i = 0; i < zone_.normalMissions; ++i)
                normal.push_back(mission({ .category = kStandardCategory }));

            Json out;
            out["zoneName"] = std::move(zoneName);
            out["specialMissions"] = std::move(special);
            out["normalMissions"] = std::move(normal);
            return out;
        }

    private:
        /// Draws in one fixed order, so a seed gives the same feed whatever the compiler.
        Json mission(const MissionShape& shape)
        {
            // The cursor wraps round the 13 names: from 11 it gives entries 11, 12, 0, 1. The
            // templates make 59 missions in all, so each name comes up at least four times, in
            // group form or not.
            std::string type(kMissionTypes[typeCursor_++ % kMissionTypes.size()]);
            if (shape.group) type += kGroupSuffix;
            // Drawn even when the shape asks for no power level, so setting that flag on an alert
            // leaves all later draws as they were. Each draw has its own statement because C++
            // does not fix the order in which function arguments are evaluated.
            const int powerLevel = rng_.pick(zone_.powerLevels);
            const std::string_view missionRewards = rng_.pick(zone_.missionRewards);
            // Counted from the start of the minute, which is less than a minute before `now`; even
            // the shortest window of 12 minutes therefore leaves more than 11.
            const auto expires = minute_ + std::chrono::minutes(rng_.between(shape.minMinutes, shape.maxMinutes));

            Json m;
            m["missionType"] = std::move(type);
            m["missionCategory"] = shape.category;
            // The member is present in every mission, and 0 stands for no level.
            m["powerLevel"] = shape.withoutPowerLevel ? 0 : powerLevel;
            m["missionRewardsASString"] = missionRewards;
            if (!shape.alertRewards.empty()) m["alertRewardsASString"] = shape.alertRewards;
            m["expires"] = isoUtc(expires);
            return m;
        }

        // Fisher-Yates shuffle from the back: with three items, the last is swapped with one of
        // positions 0 to 2, then the middle one with 0 or 1. A list of one or none makes no draw.
        void shuffle(Json& items)
        {
            for (std::size_t i = items.size(); i > 1; --i)
                std::swap(items[i - 1], items[rng_.below(i)]);
        }

        const ZoneTemplate& zone_;
        // This and the cursor belong to the caller and carry on into the next zone, so they must
        // outlive the builder.
        Rng& rng_;
        std::size_t& typeCursor_;
        Clock::time_point minute_;
    };

} // namespace

std::string missionFeedJson(Clock::time_point now, FeedCopy copy)
{
    // Everything below uses the floored minute, not `now`: calls at 12:34:05 and 12:34:59 give the
    // same text, and 12:35:00 starts a new feed.
    const auto minute = std::chrono::floor<std::chrono::minutes>(now);
    const auto minuteIndex = static_cast<std::uint64_t>(minute.time_since_epoch().count());
    const bool backup = copy == FeedCopy::Backup;
    Rng rng(backup ? minuteIndex ^ kBackupSalt : minuteIndex);

    // The first draw of the feed: it decides which mission name comes first, so the names do not
    // start at the same entry for every seed.
    std::size_t typeCursor = rng.below(kMissionTypes.size());
    Json zones = Json::array();
    const auto& templates = zoneTemplates();
    for (std::size_t i = 0; i < templates.size(); ++i) {
        std::string name(templates[i].name);
        // The event zone is the last one; its header tells a person which copy they are seeing.
        if (backup && i + 1 == templates.size()) name += kBackupZoneSuffix;
        // Each zone gets its own short-lived builder, but the same generator and cursor. The zones
        // must be built in template order for a seed to repeat its feed.
        zones.push_back(ZoneBuilder(templates[i], rng, typeCursor, minute).build(std::move(name)));
    }

    Json feed;
    feed["source"] = backup ? "backup" : "primary";
    // The start of the minute, so this member too stays equal for repeated calls within it.
    feed["generatedAt"] = isoUtc(minute);
    feed["zones"] = std::move(zones);
    return feed.dump(2);
}

std::string dailyLlamaJson(Clock::time_point now)
{
    // All members are texts, the daily limit included, so "daily_limit" goes out as a JSON string
    // such as "5".
    struct Offer {
        std::string_view title, description, price, dailyLimit;
    };
    static const std::array<Offer, 4> offers { {
        { "Lantern Supply Llama", "Four items, one of them Rare or better, with a stack of upgrade materials.",
            "50 V-Bucks", "5" },
        { "Frostfall Cache Llama", "Three Frostfall heroes or schematics, at least one Epic.", "1000 Event Tickets",
            "3" },
        { "Storm Scout Llama", "One hero or defender, Epic or better, guaranteed.", "300 V-Bucks", "1" },
        { "Builder's Crate Llama", "Five trap and building schematics for the long nights.", "80 V-Bucks", "10" },
    } };
    const auto day = std::chrono::floor<std::chrono::days>(now);
    // The number of days since the epoch picks the offer, so the four take turns: day 20000 gives
    // index 0, day 20001 index 1, and day 20004 is back at 0.
    const Offer& offer = offers[static_cast<std::size_t>(day.time_since_epoch().count()) % offers.size()];

    Json llama;
    llama["title"] = offer.title;
    llama["description"] = offer.description;
    llama["price"] = offer.price;
    llama["daily_limit"] = offer.dailyLimit;
    // The next UTC midnight, which is also the moment the index above moves on, so an offer ends
    // just as the next one begins.
    llama["expires_at"] = isoUtc(day + std::chrono::days(1));
    return llama.dump(2);
}

} // namespace lantern::contentserver
