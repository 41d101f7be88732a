// The composition root on the test services: wiring every subsystem is quiet and registers the
// panels and menu entries players see, in their order.
#include "root/Wiring.h"

#include "app/MainMenuScript.h"
#include "app/PanelRegistry.h"
#include "support/TestEnv.h"

using namespace lantern;
using lantern::test::LanternTest;

namespace {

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

TEST_F(WiringTest, WiringEverySubsystemLogsNoProblemAndRegistersThePanelsInOrder)
{
    makeApp();
    wireAll(*app);
    app->shell().mainScreenStarted();
    for (const auto& line : log.lines()) {
        EXPECT_LT(int(line.level), int(LogLevel::Warning))
            << line.category.toStdString() << ": " << line.text.toStdString();
    }
    EXPECT_EQ(app->shell().registry().names(),
        (QStringList { "data", "info", "tips", "pvptips", "resources", "fullimage", "settings", "missions", "cosmetics",
            "cosmeticlist", "upcoming", "cosmeticsearch", "itemshop", "cosmeticdetail", "videopicker", "bpchallenges",
            "bpchecklist", "brselection", "map", "pvpweapons", "pvpweaponpicker", "pvpitems", "pvpitempicker" }));
    EXPECT_EQ(keys(*app->shell().mainMenu().pveEntries()),
        (QStringList { "info", "tips", "resources", "settings", "missions", "data" }));
    EXPECT_EQ(keys(*app->shell().mainMenu().pvpEntries()),
        (QStringList { "info", "pvptips", "settings", "cosmetics", "cosmeticsearch", "upcoming", "itemshop",
            "bpchallenges", "map", "pvpweapons", "pvpitems", "data" }));
}
