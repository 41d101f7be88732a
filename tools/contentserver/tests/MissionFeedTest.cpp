/*
 * Checks the generated mission feed, the daily llama offer and the UTC time text as functions of a
 * given moment, with no server involved. Most tests parse the feed for one fixed time and walk its
 * zones, each holding a list of special and a list of normal missions. Between them they fix the
 * zone names and order, the expiry bounds, the moments at which the output changes, and the
 * variety of missions and rewards the feed has to contain.
 */
#include "MissionFeed.h"

#include "TestSupport.h"
#include "UtcText.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

using namespace std::chrono_literals;
using lantern::contentserver::dailyLlamaJson;
using lantern::contentserver::FeedCopy;
using lantern::contentserver::isoUtc;
using lantern::contentserver::kGroupSuffix;
using lantern::contentserver::kMissionTypes;
using lantern::contentserver::missionFeedJson;
using lantern::contentserver::test::parseIsoUtc;
using Json = nlohmann::json;

namespace {

// 2025-03-14T15:09:26Z, a fixed moment so every run sees the same feed.
const auto kNow = std::chrono::system_clock::from_time_t(1741964966);

// Malformed text makes the parse throw, which fails the calling test at once.
Json feedAt(std::chrono::system_clock::time_point now, FeedCopy copy = FeedCopy::Primary)
{
    return Json::parse(missionFeedJson(now, copy));
}

// Looks for the marker anywhere in the mission type, whichever list the mission is in and whatever
// its category.
bool isGroup(const Json& mission)
{
    return mission["missionType"].get<std::string>().find("(group)") != std::string::npos;
}

/// Every reward text of the feed, mission and alert rewards alike.
std::vector<std::string> rewardTexts(const Json& feed)
{
    std::vector<std::string> texts;
    for (const auto& zone : feed["zones"])
        for (const char* list : { "specialMissions", "normalMissions" })
            for (const auto& mission : zone[list]) {
                texts.push_back(mission["missionRewardsASString"]);
                // Normal missions have no alert rewards, so the default adds an empty string,
                // which matches none of the words searched for.
                texts.push_back(mission.value("alertRewardsASString", ""));
            }
    return texts;
}

TEST(MissionFeed, HasTheFourMainZonesAndAnEventZoneEachWithSpecialMissions)
{
    const Json feed = feedAt(kNow);
    std::vector<std::string> names;
    for (const auto& zone : feed["zones"]) {
        names.push_back(zone["zoneName"]);
        EXPECT_FALSE(zone["specialMissions"].empty()) << names.back();
    }
    // Compared as a vector, so the order of the zones counts as well as their names.
    EXPECT_EQ(names,
        (std::vector<std::string> { "Stonewood", "Plankerton", "Canny Valley", "Twine Peaks", "Frostfall Event" }));
}

TEST(MissionFeed, EveryMissionExpiresAheadOfNowAndWithinThreeDays)
{
    const Json feed = feedAt(kNow);
    for (const char* list : { "specialMissions", "normalMissions" })
        for (const auto& zone : feed["zones"])
            for (const auto& mission : zone[list]) {
                const auto expires = parseIsoUtc(mission["expires"].get<std::string>());
                // Stops the test before the empty optional is dereferenced below.
                ASSERT_TRUE(expires) << mission["expires"];
                // At the fixed time 15:09:26, nothing may expire at or before 15:19:26 that day,
                // nor later than 15:09:26 three days on.
                EXPECT_GT(*expires, kNow + 10min);
                EXPECT_LE(*expires, kNow + 72h);
            }
}

TEST(MissionFeed, IsTheSameWithinAMinuteAndTheBackupIsAnotherCopyThatSaysSo)
{
    // Rounding down gives 15:09:00, so adding 59 seconds stays in the same minute and adding 60
    // reaches 15:10:00. Counting from 15:09:26 would cross into the next minute too early.
    const auto minuteStart = std::chrono::floor<std::chrono::minutes>(kNow);
    EXPECT_EQ(missionFeedJson(minuteStart, FeedCopy::Primary), missionFeedJson(minuteStart + 59s, FeedCopy::Primary));
    EXPECT_NE(missionFeedJson(minuteStart, FeedCopy::Primary), missionFeedJson(minuteStart + 60s, FeedCopy::Primary));

    const Json primary = feedAt(kNow);
    const Json backup = feedAt(kNow, FeedCopy::Backup);
    EXPECT_EQ(primary["source"], "primary");
    EXPECT_EQ(backup["source"], "backup");
    EXPECT_EQ(backup["zones"].back()["zoneName"], "Frostfall Event (backup copy)");
    // The first zone must differ as well, so the backup is not just the primary feed with another
    // source and last zone name.
    EXPECT_NE(primary["zones"][0], backup["zones"][0]);
}

TEST(MissionFeed, SplitsIntoAlertsStormsAndGroupMissionsWithTheEdgeCases)
{
    std::set<std::string> stormCategories;
    std::set<std::string> zonesWithoutStorms, zonesWithoutGroup;
    int normalNonGroup = 0;
    // Categories are matched letter for letter, so these spellings must stay the same as those in
    // the feed.
    const std::set<std::string> storms { "StormLowCategory", "ElemementalZoneNatureCategory",
        "ElemementalZoneFireCategory", "ElemementalZoneWaterCategory" };
    const Json feed = feedAt(kNow);
    for (const auto& zone : feed["zones"]) {
        const std::string name = zone["zoneName"];
        int alerts = 0, zoneStorms = 0, groups = 0;
        for (const auto& mission : zone["specialMissions"]) {
            const std::string category = mission["missionCategory"];
            EXPECT_FALSE(mission.value("alertRewardsASString", "").empty()) << name;
            // Tested first so that a group mission counts only as a group, even if its category
            // would also make it an alert or a storm.
            if (isGroup(mission))
                ++groups;
            else if (category == "MiniBossCategory")
                ++alerts;
            else if (storms.count(category)) {
                ++zoneStorms;
                stormCategories.insert(category);
            } else
                ADD_FAILURE() << name << ": special mission of no kind: " << mission;
        }
        for (const auto& mission : zone["normalMissions"]) {
            // The member must be absent from normal missions, not merely empty.
            EXPECT_FALSE(mission.contains("alertRewardsASString")) << name;
            // Group missions from both lists share one counter, so a zone lacks groups only when
            // neither list has any.
            isGroup(mission) ? ++groups : ++normalNonGroup;
        }
        EXPECT_GE(alerts, 2) << name;
        if (zoneStorms == 0) zonesWithoutStorms.insert(name);
        if (groups == 0) zonesWithoutGroup.insert(name);
    }
    // Storm categories are gathered across zones: all four must occur somewhere, but no single
    // zone needs them all.
    EXPECT_EQ(stormCategories, storms);
    // Exactly one zone has no storms and exactly one has no group missions, so the feed always
    // offers both empty cases.
    EXPECT_EQ(zonesWithoutStorms, std::set<std::string> { "Stonewood" });
    EXPECT_EQ(zonesWithoutGroup, std::set<std::string> { "Frostfall Event" });
    EXPECT_GT(normalNonGroup, 0);
}

TEST(MissionFeed, HoldsEveryRewardWordThatFiltersAndIconsLookFor)
{
    const auto texts = rewardTexts(feedAt(kNow));
    for (const char* word : { "vBucks", "(Mythic)", "(Legendary)", "(Epic)", "(Rare)", "(Uncommon)", "Hero XP",
             "Schematic XP", "Survivor XP", "Mini Reward Llama", "Pure Drop of Rain", "Lightning in a Bottle",
             "Eye of the Storm", "Storm Shard", "RE-PERK!", "PERK-UP! (Legendary)", "PERK-UP! (Epic)",
             "PERK-UP! (Rare)", "PERK-UP! (Uncommon)", "FIRE-UP!", "FROST-UP!", "AMP-UP!", "Event Tickets (250)",
             "Hero:", "Schematic:", "Lead Survivor:", "Survivor (", "Defender:", "Transform Key:", "Planks",
             "Rough Ore", "Nuts", "Active Powercell", "Rotating Gizmo", "Gold" }) {
        // A word counts when it occurs inside any reward text, with case respected; it need not be
        // the whole text.
        const bool found = std::any_of(
            texts.begin(), texts.end(), [&](const std::string& t) { return t.find(word) != std::string::npos; });
        EXPECT_TRUE(found) << word;
    }
    // Requires one whole text that names the same reward twice, so repeated rewards are listed
    // separately and not merged into "x 4".
    EXPECT_NE(std::find(texts.begin(), texts.end(), "PERK-UP! (Epic) x 2, PERK-UP! (Epic) x 2"), texts.end());
}

TEST(MissionFeed, UsesEveryMissionNameOfTheListAndNoOther)
{
    std::set<std::string> seen;
    const Json feed = feedAt(kNow);
    for (const auto& zone : feed["zones"])
        for (const char* list : { "specialMissions", "normalMissions" })
            for (const auto& mission : zone[list]) {
                std::string type = mission["missionType"];
                if (isGroup(mission)) {
                    // isGroup accepts the marker anywhere, so this makes sure the exact suffix is
                    // at the end before that many characters are cut off.
                    ASSERT_TRUE(type.ends_with(kGroupSuffix)) << type;
                    type.resize(type.size() - kGroupSuffix.size());
                }
                seen.insert(type);
            }
    // Set equality works both ways: a listed name that is never used fails, and so does a used
    // name that is not listed.
    EXPECT_EQ(seen, std::set<std::string>(kMissionTypes.begin(), kMissionTypes.end()));
}

TEST(DailyLlama, ChangesWithTheDayAndEndsAtMidnightUtc)
{
    const Json today = Json::parse(dailyLlamaJson(kNow));
    // The fixed time is on 14 March, so the offer ends at the first midnight after it.
    EXPECT_EQ(today["expires_at"], "2025-03-15T00:00:00Z");
    for (const char* member : { "title", "description", "price", "daily_limit" })
        EXPECT_FALSE(today[member].get<std::string>().empty()) << member;
    EXPECT_NE(Json::parse(dailyLlamaJson(kNow + 24h))["title"], today["title"]);
}

TEST(IsoUtc, WritesSecondsInUtcWithZ)
{
    // The extra 400 ms are dropped, leaving second 26.
    EXPECT_EQ(isoUtc(kNow + 400ms), "2025-03-14T15:09:26Z");
}

} // namespace
