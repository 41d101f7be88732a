// The reward tracks: which colour and picture a reward text picks on each track, and paging
// through a track 50 rows at a time.
#include "app/widgets/ColorResolveScript.h"
#include "pve/collection/DailyRewardsScript.h"
#include "pve/collection/Records.h"
#include "pve/collection/RewardTrackRules.h"
#include "support/TestEnv.h"

using namespace lantern;

namespace {

// One reward text on one track, with the colour and the picture it should pick. The same text may
// appear twice, once for each track, because the two tracks have separate rules.
struct LookCase {
    const char* reward;
    bool daily;
    int rarity; // RewardTrackRules::kPurple for the track's own colour
    const char* picture; // "" for none
};

// Several texts contain another's keyword, and these show which test has to win: "Team XP Boost"
// also contains "XP Boost" but has its own picture. Moving a test up or down in the rules can
// change these results.
const LookCase kLooks[] = {
    { "Legendary Flux x3", false, 4, "Images/Shared/Flux-Legendary" },
    { "Epic PERK-UP x10", false, 3, "Images/Shared/PerkUp-Epic" },
    { "Team XP Boost", true, RewardTrackRules::kPurple, "Images/Shared/xpboostgift" },
    { "XP Boost", true, RewardTrackRules::kPurple, "Images/Shared/xpboost" },
    { "Upgrade Llama", true, 2, "Images/Shared/LlamaIcon" },
    { "Upgrade Llama", false, 3, "Images/Shared/LlamaIcon" },
    { "Skill Points x2", false, 3, "Images/Shared/SkillPoint" },
    { "Skill Points x2", true, RewardTrackRules::kPurple, "Images/Shared/SkillPoint" },
    { "1000 vBucks", true, 4, "Images/Shared/VBucks" },
    // "Survivor XP" is tested before "Survivor" on both tracks.
    { "Survivor XP x500", false, RewardTrackRules::kPurple, "Images/Shared/SurvivorXP" },
    { "Gold x200", true, RewardTrackRules::kPurple, "Images/Shared/Gold" },
    { "Gold x200", false, RewardTrackRules::kPurple, "" },
    { "A Mystery Box", false, RewardTrackRules::kPurple, "" },
};

} // namespace

TEST(RewardTrackLooks, EachTrackTestsTheTextInItsOwnOrder)
{
    for (const LookCase& c : kLooks) {
        const QString reward = QString::fromLatin1(c.reward);
        SCOPED_TRACE(std::string(c.reward) + (c.daily ? " (daily)" : " (collection book)"));
        // The daily flag picks the rule set for both colour and picture, so a row checks one track
        // and says nothing about the other.
        EXPECT_EQ(
            c.daily ? RewardTrackRules::dailyRarity(reward) : RewardTrackRules::collectionBookRarity(reward), c.rarity);
        EXPECT_EQ(c.daily ? RewardTrackRules::dailyIcon(reward) : RewardTrackRules::collectionBookIcon(reward),
            QString::fromLatin1(c.picture));
    }
}

class RewardTrackPaging : public lantern::test::LanternTest {
protected:
    ColorResolveScript colors;
    DailyRewardsScript track { colors, nullptr };

    // Days are numbered from 1, so the row at index i of page p shows day p × 50 + i + 1.
    void fillDays(int days)
    {
        std::vector<DailyReward> list;
        for (int d = 1; d <= days; ++d) {
            list.push_back({ QStringLiteral("Reward of day %1").arg(d), d });
        }
        track.setData(list);
    }
    [[nodiscard]] const RewardRowScript* row(int i) const
    {
        // rows() hands out a more general type, and the cast is right because this track makes
        // reward rows.
        return static_cast<const RewardRowScript*>(track.rows().at(i));
    }
};

TEST_F(RewardTrackPaging, RowsAreMadeOnTheFirstOpeningAndTheLastPartialPageHidesTheRest)
{
    // 320 days fill six pages of 50 and leave 20 for a seventh.
    fillDays(320);
    EXPECT_TRUE(track.rows().isEmpty()) << "no rows before the first opening";
    track.initAndShow();
    // The number of rows is the page size and not the number of days: the same 50 rows are filled
    // again for each page.
    ASSERT_EQ(track.rows().size(), RewardTrackScript::kRowsPerPage);
    EXPECT_EQ(row(0)->numberText(), QStringLiteral("Day 1"));
    EXPECT_EQ(track.shownCount(), 50);

    // Page indexes start at 0, so index 6 skips 6 × 50 = 300 days and has 320 − 300 = 20 left to
    // show.
    track.dropDownChanged(6); // days 301 to 350
    EXPECT_EQ(track.shownCount(), 20);
    EXPECT_EQ(row(0)->reward(), QStringLiteral("Reward of day 301"));
    // Row 19 is the last one filled and row 20 the first one hidden, which pins the edge of the
    // partial page from both sides.
    EXPECT_TRUE(row(19)->shown());
    EXPECT_FALSE(row(20)->shown());

    track.dropDownChanged(7); // the daily track has seven pages
    EXPECT_EQ(track.page(), 6) << "an index past the last page does nothing";
    track.initAndShow();
    EXPECT_EQ(track.page(), 6) << "a later opening keeps the page last shown";
    EXPECT_EQ(track.pageNames().size(), 7);
}
