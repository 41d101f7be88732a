// The card parts one fill of the mission lists shares: cards built on them are the cards built
// alone, each kind of line keeps its own rules for the same text, and a mission icon downloaded
// during a fill shows from the next fill on.
#include "pve/missions/MissionCardParts.h"

#include "app/widgets/ColorResolveScript.h"
#include "images/ImageCache.h"
#include "images/PictureRegistry.h"
#include "images/SpriteResolver.h"
#include "pve/missions/MissionAlertDescPrefabScript.h"
#include "pve/missions/MissionMegaAlertDescPrefabScript.h"
#include "root/Wiring.h"
#include "support/PngBytes.h"
#include "support/TestEnv.h"

using namespace lantern;
using lantern::test::LanternTest;

namespace {

/// One card: a plain card (showing its alert or, for a group mission, its own rewards) or a
/// two-line card.
struct CardCase {
    enum Kind { Alert, Group, TwoLine } kind;
    const char* type;
    const char* missionRewards;
    const char* alertRewards;
};

MissionCard build(const CardCase& c, MissionCardScript&& card)
{
    MissionData m;
    m.missionType = QString::fromUtf8(c.type);
    m.powerLevel = 40;
    m.missionRewardsASString = QString::fromUtf8(c.missionRewards);
    m.alertRewardsASString = QString::fromUtf8(c.alertRewards);
    if (c.kind == CardCase::TwoLine) {
        static_cast<MissionMegaAlertDescPrefabScript&>(card).init(m);
    } else {
        static_cast<MissionAlertDescPrefabScript&>(card).init(m, c.kind == CardCase::Group);
    }
    return card.content();
}

std::string describe(const MissionCard& card)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
        .arg(card.rewards, card.alertRewards, card.acronym, card.missionIcon, card.rewardIcon, card.alertIcon,
            card.tint ? card.tint->name(QColor::HexArgb) : QStringLiteral("none"), card.powerLevel)
        .toStdString();
}

} // namespace

class MissionCardPartsTest : public LanternTest {
protected:
    MissionCardPartsTest()
    {
        colors.SetColorData({ { QStringLiteral("rare"), QStringLiteral("#3d9df2") },
            { QStringLiteral("epic"), QStringLiteral("#b45af2") },
            { QStringLiteral("legendary"), QStringLiteral("#f5a623") },
            { QStringLiteral("mythic"), QStringLiteral("#f2d23d") } });
        sprites.SetMissionIcons(
            { { QStringLiteral("Ride the Lightning"), QStringLiteral("mission-ride-the-lightning") } });
    }
    SpriteResolver sprites;
    ColorResolveScript colors;
};

TEST_F(MissionCardPartsTest, CardsOnSharedPartsAreTheCardsBuiltAlone)
{
    // The same texts come back in other kinds of line, where other rules hold: a doubled perk-up
    // is merged only as alert rewards, "vBucks" tints as Legendary only on the alert line of a
    // two-line card, and long texts are abbreviated only on two-line cards.
    const CardCase cases[] = {
        { CardCase::Alert, "Ride the Lightning", "", "PERK-UP! (Epic) x 2, PERK-UP! (Epic) x 2" },
        { CardCase::TwoLine, "Ride the Lightning (group)", "Hero XP x 150",
            "PERK-UP! (Epic) x 2, PERK-UP! (Epic) x 2" },
        { CardCase::TwoLine, "Ride the Lightning (group)", "PERK-UP! (Epic) x 2, PERK-UP! (Epic) x 2", "Gold x 10" },
        { CardCase::Group, "Chart the Fjord (group)", "PERK-UP! (Epic) x 2, PERK-UP! (Epic) x 2", "" },
        { CardCase::Alert, "Chart the Fjord", "", "vBucks x 50" },
        { CardCase::TwoLine, "Chart the Fjord (group)", "vBucks x 50", "Gold x 10" },
        { CardCase::TwoLine, "Chart the Fjord (group)", "Gold x 10", "vBucks x 50" },
        { CardCase::Alert, "Ride the Lightning", "", "Survivor (Mythic), Schematic: Brambleguard Shotgun (Rare)" },
        { CardCase::TwoLine, "Hold the Beacon (group)", "Survivor (Mythic), Hero XP x 10",
            "Survivor (Mythic), Schematic: Brambleguard Shotgun (Rare)" },
        { CardCase::Group, "Hold the Beacon (group)", "Mini Reward Llama x 1, Event Tickets (250)", "" },
        { CardCase::Alert, "Hold the Beacon", "", "Mini Reward Llama x 1, Event Tickets (250)" },
    };
    MissionCardParts shared(sprites, colors);
    for (int round = 0; round < 2; ++round) {
        for (const CardCase& c : cases) {
            const MissionCard alone = c.kind == CardCase::TwoLine
                ? build(c, MissionMegaAlertDescPrefabScript(sprites, colors))
                : build(c, MissionAlertDescPrefabScript(sprites, colors));
            const MissionCard onShared = c.kind == CardCase::TwoLine
                ? build(c, MissionMegaAlertDescPrefabScript(shared))
                : build(c, MissionAlertDescPrefabScript(shared));
            EXPECT_EQ(describe(onShared), describe(alone))
                << c.type << " / " << c.missionRewards << " / " << c.alertRewards << " in round " << round;
        }
    }
}

TEST_F(MissionCardPartsTest, AMissionIconDownloadedDuringAFillShowsFromTheNextFill)
{
    makeApp();
    const CoreContext core = wireCore(*app);
    const QString icon = QStringLiteral("mission-chart-the-fjord");
    core.sprites.SetMissionIcons({ { QStringLiteral("Chart the Fjord"), icon } });

    MissionCardParts fill(core.sprites, core.colors);
    EXPECT_EQ(fill.mission(QStringLiteral("Chart the Fjord")).icon, SpriteResolver::GetUnknownSource())
        << "not shipped and not downloaded yet";
    EXPECT_EQ(http.count(settings.get(QStringLiteral("iconBaseUrl")) + icon + QStringLiteral(".png")), 1)
        << "its download has started";

    ASSERT_TRUE(files->write(ImageCache::iconPath(icon), lantern::test::pngBytes(8, 8)));
    EXPECT_EQ(fill.mission(QStringLiteral("Chart the Fjord")).icon, SpriteResolver::GetUnknownSource())
        << "a fill asks once per mission type";

    MissionCardParts next(core.sprites, core.colors);
    EXPECT_EQ(next.mission(QStringLiteral("Chart the Fjord")).icon, PictureRegistry::iconSource(icon));
    EXPECT_TRUE(next.mission(QStringLiteral("Chart the Fjord")).acronym.isEmpty());
}
