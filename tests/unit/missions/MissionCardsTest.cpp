// The mission cards: shortened reward texts, icons, the acronym, the power level and the tint.
#include "app/widgets/ColorResolveScript.h"
#include "images/Records.h"
#include "images/SpriteResolver.h"
#include "pve/missions/MissionAlertDescPrefabScript.h"
#include "pve/missions/MissionMegaAlertDescPrefabScript.h"

#include <gtest/gtest.h>

using namespace lantern;

namespace {

// Checks how reward and mission texts become what a card shows. The static helpers of
// MissionCardScript are tested on plain strings. The two card scripts are driven as a whole: a
// test builds a card on the fixture's resolvers, calls init with a MissionData and reads the
// result through content(). The resolvers are filled in the fixture's constructor, before a card
// uses them, so expected icons and tints follow from the data set there. Table cases build a new
// card per row, so nothing carries over between rows.
class MissionCardsTest : public ::testing::Test {
protected:
    MissionCardsTest()
    {
        colors.SetColorData({ { QStringLiteral("common"), QStringLiteral("#b7bcc4") },
            { QStringLiteral("rare"), QStringLiteral("#3d9df2") },
            { QStringLiteral("epic"), QStringLiteral("#b45af2") },
            { QStringLiteral("legendary"), QStringLiteral("#f5a623") },
            { QStringLiteral("mythic"), QStringLiteral("#f2d23d") } });
        // A single mission type is registered, without the "(group)" suffix. The other types used
        // below, and the same name with the suffix, therefore resolve to no icon and fall back to
        // the acronym.
        sprites.SetMissionIcons(
            { { QStringLiteral("Ride the Lightning"), QStringLiteral("mission-ride-the-lightning") } });
    }

    // Both reward texts are const char*, so swapping them still compiles: mission rewards come
    // first, alert rewards second.
    static MissionData mission(const char* type, int powerLevel, const char* missionRewards, const char* alertRewards)
    {
        MissionData m;
        m.missionType = QString::fromUtf8(type);
        m.powerLevel = powerLevel;
        m.missionRewardsASString = QString::fromUtf8(missionRewards);
        m.alertRewardsASString = QString::fromUtf8(alertRewards);
        return m;
    }
    // A "#rrggbb" string parses as fully opaque, so the alpha has to be set here. The tests
    // compare rgba(), which includes alpha, so a card tint with the right colour but another
    // opacity fails.
    static QColor tint(const char* colour)
    {
        QColor c(QString::fromLatin1(colour));
        c.setAlphaF(0.35);
        return c;
    }
    // Expected icons go through the same shippedSource the cards use, so the tables state just the
    // picture's path and stay valid if the form of the source changes.
    static QString icon(const char* path) { return MissionCardScript::shippedSource(QString::fromLatin1(path)); }

    SpriteResolver sprites;
    ColorResolveScript colors;
};

} // namespace

// The ticket part goes together with its comma and in any letter case shown here: "Mini Reward
// Llama x 2, event tickets (500)" leaves "Mini Llama x 2". A text that is nothing but tickets ends
// up empty. "Hero:", "Schematic:" and "Transform Key:" are cut, yet "Schematic XP" has no colon
// and stays.
TEST_F(MissionCardsTest, FilterRewardShortensForTheRow)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        { "Mini Reward Llama x 1, Event Tickets (250)", "Mini Llama x 1" },
        { "Mini Reward Llama x 2, event tickets (500)", "Mini Llama x 2" },
        { "Hero: Stormwarden Ilse (Legendary)", "Stormwarden Ilse (Legendary)" },
        { "Schematic: Brambleguard Shotgun (Rare)", "Brambleguard Shotgun (Rare)" },
        { "Transform Key: Ranged Weapon (Epic)", "Ranged Weapon (Epic)" },
        { "Event Tickets (1500)", "" },
        { "vBucks x 50", "vBucks x 50" },
        // The comma becomes a blank after the double blanks were already folded.
        { "Schematic XP x 200, Pure Drop of Rain x 4", "Schematic XP x 200  Pure Drop of Rain x 4" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MissionCardScript::filterReward(QString::fromUtf8(c.in)).toStdString(), std::string(c.out)) << c.in;
    }
}

// The acronym takes the first letter of each word in its own case, and a doubled blank adds no
// letter. "-G" depends on the text containing "group": as "(group)" it gives no letter of its own,
// while "groupwise" gives both the "g" and the "-G" of "HtBg-G".
TEST_F(MissionCardsTest, AcronymStandsInForAMissingIcon)
{
    const struct {
        const char* type;
        const char* acronym;
    } cases[] = {
        { "Ride the Lightning (group)", "RtL-G" },
        { "Retrieve the Data", "RtD" },
        { "Fight  the Storm", "FtS" },
        { "Hold the Beacon groupwise", "HtBg-G" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MissionCardScript::acronymFor(QString::fromUtf8(c.type)).toStdString(), std::string(c.acronym))
            << c.type;
    }

    // Icon and acronym exclude each other. With the suffix the type is not found, so the icon
    // stays empty and the acronym is set; the bare name below gives the reverse.
    MissionAlertDescPrefabScript unknown(sprites, colors);
    unknown.init(mission("Ride the Lightning (group)", 40, "Hero XP x 150", ""), true);
    EXPECT_EQ(unknown.content().acronym.toStdString(), "RtL-G");
    EXPECT_TRUE(unknown.content().missionIcon.isEmpty());

    MissionAlertDescPrefabScript known(sprites, colors);
    known.init(mission("Ride the Lightning", 40, "", "Hero XP x 300"), false);
    EXPECT_TRUE(known.content().acronym.isEmpty());
    // The expected source comes from the same resolver, so the check is that the card passes the
    // resolved icon on, whatever its path looks like.
    EXPECT_EQ(known.content().missionIcon, sprites.ResolveMission(QStringLiteral("Ride the Lightning")));
}

TEST_F(MissionCardsTest, PlainCardShowsTheChosenRewardsIconPowerAndTint)
{
    // The rows also fix which word wins. "Rare find, Survivor (Mythic)" gets the Mythic tint, not
    // the Rare one, and V-Bucks tint as Legendary without naming a rarity. Power levels 0 and -1
    // show the template text instead of a number.
    const struct {
        const char* rewards;
        bool isGroup;
        int powerLevel;
        const char* label;
        QString icon;
        std::optional<QColor> tint;
        const char* power;
    } cases[] = {
        { "vBucks x 50", false, 19, "vBucks x 50", icon("Images/Shared/VBucks"), tint("#f5a623"), "19" },
        { "Mini Reward Llama x 1, Event Tickets (250)", false, 3, "Mini Llama x 1", icon("Images/Shared/MiniLlama"),
            std::nullopt, "3" },
        { "Survivor (Mythic)", false, 34, "Survivor (Mythic)", icon("Images/Shared/Survivor"), tint("#f2d23d"), "34" },
        { "Schematic: Brambleguard Shotgun (Rare)", false, 0, "Brambleguard Shotgun (Rare)",
            icon("Images/Shared/Schematic"), tint("#3d9df2"), MissionCard::kTemplatePowerLevel },
        { "Rare find, Survivor (Mythic)", true, 5, "Rare find  Survivor (Mythic)", icon("Images/Shared/Survivor"),
            tint("#f2d23d"), "5" },
        { "Defender: Rifle Defender (Epic)", false, -1, "Defender: Rifle Defender (Epic)",
            icon("Images/Shared/Defender"), tint("#b45af2"), MissionCard::kTemplatePowerLevel },
        { "Gold x 1200", false, 70, "Gold x 1200", QString(), std::nullopt, "70" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rewards);
        // The rewards under test go into the field the card should read, mission rewards for a
        // group card and alert rewards otherwise. The other field holds "Gold x 1", so a card
        // reading the wrong one shows a wrong label.
        const MissionData m = c.isGroup ? mission("Clear the Hollows (group)", c.powerLevel, c.rewards, "Gold x 1")
                                        : mission("Clear the Hollows", c.powerLevel, "Gold x 1", c.rewards);
        MissionAlertDescPrefabScript card(sprites, colors);
        card.init(m, c.isGroup);
        EXPECT_FALSE(card.content().twoLine);
        EXPECT_EQ(card.content().rewards.toStdString(), std::string(c.label));
        EXPECT_EQ(card.content().rewardIcon.toStdString(), c.icon.toStdString());
        EXPECT_EQ(card.content().powerLevel.toStdString(), std::string(c.power));
        // This must be an ASSERT: the tint is dereferenced below when the case expects one, and
        // reading an empty optional is undefined. A failure ends the test, so later rows do not
        // run.
        ASSERT_EQ(card.content().tint.has_value(), c.tint.has_value());
        // The tint names its rarity too, so the card can show it in words.
        EXPECT_EQ(card.content().rarity.isEmpty(), !c.tint.has_value());
        if (c.tint) {
            EXPECT_EQ(card.content().tint->rgba(), c.tint->rgba());
        }
    }
}

// Two equal alert items become one with "(x2)", and long lines shorten "(Epic)", "(Rare)" and
// "(Legendary)" to one letter. "(Mythic)" stays whole even in a text of 37 characters. Where both
// items of a line have an icon, the second is expected: "Hero XP x 2400, Storm Shard x 8" shows
// the Storm Shard.
TEST_F(MissionCardsTest, TwoLineCardMergesDoublesAbbreviatesLongTextsAndTints)
{
    const struct {
        const char* missionRewards;
        const char* alertRewards;
        const char* missionLabel;
        const char* alertLabel;
        QString missionIcon;
        QString alertIcon;
        std::optional<QColor> tint;
    } cases[] = {
        { "Schematic XP x 200", "PERK-UP! (Epic) x 2, PERK-UP! (Epic) x 2", "Schematic XP x 200",
            "PERK-UP! (E) x 2(x2)", icon("Images/Shared/SchematicXP"), icon("Images/Shared/PerkUp-Epic"),
            tint("#b45af2") },
        // Short texts keep their rarity words; unequal halves are not merged.
        { "Hero XP x 10", "PERK-UP! (Epic) x 2", "Hero XP x 10", "PERK-UP! (Epic) x 2", icon("Images/Shared/HeroXP"),
            icon("Images/Shared/PerkUp-Epic"), tint("#b45af2") },
        { "Hero XP x 2400, Storm Shard x 8", "vBucks x 100", "Hero XP x 2400  Storm Shard x 8", "vBucks x 100",
            icon("Images/Shared/StormShard"), icon("Images/Shared/VBucks"), tint("#f5a623") },
        { "Survivor XP x 1050, Survivor (Rare)", "RE-PERK! x 30, Gold x 5", "Survivor XP x 1050  Survivor (R)",
            "RE-PERK! x 30  Gold x 5", icon("Images/Shared/Survivor"), icon("Images/Shared/PerkUp-Generic"),
            tint("#3d9df2") },
        { "Schematic XP x 2600, Schematic: Ironbark Longbow (Legendary)", "Lead Survivor: Quartermaster (Mythic)",
            "Schematic XP x 2600  Ironbark Longbow (L)", "Lead Survivor: Quartermaster (Mythic)",
            icon("Images/Shared/Schematic"), icon("Images/Shared/Leader"), tint("#f2d23d") },
        { "Gold x 400", "Gold x 400", "Gold x 400", "Gold x 400", QString(), QString(), std::nullopt },
    };
    // The tint covers the whole card. A Mythic alert wins over a Legendary mission reward, and
    // with no rarity on the alert line, as in "RE-PERK! x 30, Gold x 5", the mission line's Rare
    // is used.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alertRewards);
        MissionMegaAlertDescPrefabScript card(sprites, colors);
        card.init(mission("Hunt the Colossus (group)", 100, c.missionRewards, c.alertRewards));
        EXPECT_TRUE(card.content().twoLine);
        EXPECT_EQ(card.content().rewards.toStdString(), std::string(c.missionLabel));
        EXPECT_EQ(card.content().alertRewards.toStdString(), std::string(c.alertLabel));
        EXPECT_EQ(card.content().rewardIcon.toStdString(), c.missionIcon.toStdString());
        EXPECT_EQ(card.content().alertIcon.toStdString(), c.alertIcon.toStdString());
        EXPECT_EQ(card.content().acronym.toStdString(), "HtC-G");
        EXPECT_EQ(card.content().powerLevel.toStdString(), "100");
        ASSERT_EQ(card.content().tint.has_value(), c.tint.has_value());
        if (c.tint) {
            EXPECT_EQ(card.content().tint->rgba(), c.tint->rgba());
        }
    }
}

// Input has the form filterReward returns, with two blanks between items. Blanks inside an item
// become no-break spaces and the double blank becomes one ordinary blank, the one place where the
// line may wrap. A text without a double blank is a single item and cannot wrap at a blank.
TEST(MissionCardText, KeepsRewardItemsWholeWhenTheLineWraps)
{
    // "_" stands for a no-break space in the expected texts.
    const auto whole
        = [](const char* text) { return QString::fromUtf8(text).replace(QLatin1Char('_'), QChar(0x00A0)); };
    const struct {
        const char* rewards;
        const char* shown;
    } cases[] = {
        { "PERK-UP! (Epic) x 2  PERK-UP! (Rare) x 30", "PERK-UP!_(Epic)_x_2 PERK-UP!_(Rare)_x_30" },
        { "Mini Llama x 1", "Mini_Llama_x_1" },
        { "PERK-UP! (Epic)(x2)", "PERK-UP!_(Epic)(x2)" },
        { "", "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rewards);
        EXPECT_EQ(MissionCardScript::keepItemsWhole(QString::fromUtf8(c.rewards)).toStdString(),
            whole(c.shown).toStdString());
    }
}
