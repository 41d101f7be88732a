// The composition root on the test services: wiring every subsystem is quiet and registers the
// panels and menu entries players see, in their order.
#include "root/Wiring.h"

#include "app/MainMenuScript.h"
#include "app/PanelRegistry.h"
#include "pvp/cosmetics/ShopNotifications.h"
#include "services/notifications/NotificationPanelScript.h"
#include "support/TestEnv.h"

using namespace lantern;
using lantern::test::LanternTest;

namespace {

// Reduces a menu to its keys in entry order, so one list comparison covers both which entries
// exist and where they stand, and a mismatch prints both lists whole.
QStringList keys(const MenuModel& menu)
{
    QStringList out;
    for (const auto& entry : menu.entries()) {
        out << entry.key;
    }
    return out;
}

} // namespace

using WiringTest = LanternTest;

// The log is read after making, wiring and starting the app, so a warning from any of the three
// steps fails the test. The name lists are compared whole: a panel or entry that is added,
// dropped, renamed or moved fails here until its list is changed too.
TEST_F(WiringTest, WiringEverySubsystemLogsNoProblemAndRegistersThePanelsInOrder)
{
    // The news fetch at start gets a document; any other request would be answered with a failure.
    http.respond(settings.get(QStringLiteral("newsUrl")), fixture(QStringLiteral("news/news.json")));
    // The news answer has to be registered before the app exists, so that the fetch at start finds
    // it however early it is sent.
    makeApp();
    wireAll(*app);
    app->shell().mainScreenStarted();
    for (const auto& line : log.lines()) {
        EXPECT_LT(int(line.level), int(LogLevel::Warning))
            << line.category.toStdString() << ": " << line.text.toStdString();
    }
    EXPECT_EQ(app->shell().registry().names(),
        (QStringList { "data", "info", "tips", "pvptips", "resources", "fullimage", "settings", "playerdata",
            "importpreview", "missions", "classList", "perkList", "classPerkList", "heroList", "heroDetail", "myHeroes",
            "weapons", "traps", "trapinfo", "myweapons", "myweaponsmini", "mytraps", "upgradecalc", "monsters",
            "monster", "squads", "cbsummary", "cbrewards", "dailyrewards", "cosmetics", "cosmeticlist", "upcoming",
            "cosmeticsearch", "itemshop", "cosmeticdetail", "videopicker", "bpchallenges", "bpchecklist", "brselection",
            "map", "pvpweapons", "pvpweaponpicker", "pvpitems", "pvpitempicker", "research", "stats", "compare",
            "leaderboard", "profile", "notifications", "notifshop", "videos", "news", "apps" }));
    EXPECT_EQ(keys(*app->shell().mainMenu().pveEntries()),
        (QStringList { "info", "tips", "resources", "settings", "missions", "heroes", "teamPerks", "mySoldiers",
            "myConstructors", "myOutlanders", "myNinjas", "weapons", "traps", "myweapons", "mytraps", "upgradecalc",
            "monsters", "cbsummary", "squads", "cbrewards", "dailyrewards", "research", "profile", "notifications",
            "news", "stwvideos", "apps", "data" }));
    // The PvE and PvP menus are separate lists that share keys such as info, settings and news, so
    // a change to a shared entry may need both expectations updated.
    EXPECT_EQ(keys(*app->shell().mainMenu().pvpEntries()),
        (QStringList { "info", "pvptips", "settings", "cosmetics", "cosmeticsearch", "upcoming", "itemshop",
            "bpchallenges", "map", "pvpweapons", "pvpitems", "stats", "compare", "leaderboard", "notifications", "news",
            "brvideos", "apps", "data" }));
}

TEST_F(WiringTest, TheItemShopsBellReachesTheNotificationsPanel)
{
    makeApp();
    const Wired wired = wireAll(*app);
    // The starting state is asserted first: if the panel already wanted the shop, the last check
    // would pass without the toggle ever having reached it.
    ASSERT_FALSE(wired.notifications.panel.shopWanted());
    wired.cosmetics.shopNotifications.ToggleBRItemShopSub();
    EXPECT_TRUE(wired.notifications.panel.shopWanted()) << "without a token the choice waits for it";
}
