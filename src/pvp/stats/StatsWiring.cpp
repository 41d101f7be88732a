/*
 * Builds the statistics feature in dependency order: first the client, then the four controllers
 * that share it, then their panels, and last the menu entries and start steps that refer to both.
 * Ownership goes to the core context through keep(), so the raw pointers held by the lambdas rely
 * on those objects living as long as the shell can call them.
 */
#include "pvp/stats/StatsWiring.h"

#include "app/MainMenuScript.h"
#include "app/Panel.h"
#include "app/PanelRegistry.h"
#include "app/Shell.h"
#include "app/widgets/CoreContext.h"
#include "pvp/stats/QELLeaderboardScript.h"
#include "pvp/stats/QELPvESearchScript.h"
#include "pvp/stats/QELPvPCompareScript.h"
#include "pvp/stats/QELPvPSearchScript.h"
#include "pvp/stats/StatsClient.h"

#include <memory>

namespace lantern {
namespace {

    // The view name serves twice, as the name passed to the shell and as the view looked up in the
    // Lantern.Stats module.
    Panel* addStatsPanel(
        Shell& shell, const char* key, const char* view, QObject* controller, std::function<void()> open = {})
    {
        const QString name = QString::fromLatin1(view);
        return shell.addPanel(QString::fromLatin1(key), name,
            PanelRegistry::view(QStringLiteral("Lantern.Stats"), name), controller, std::move(open));
    }

} // namespace

StatsWired wireStats(const CoreContext& core, std::function<void(const QString&)> openResearchAlarm)
{
    const Services& s = core.services;
    Shell& shell = core.shell;
    DialogPanelScript& dialog = shell.infoDialog();
    // Kept before the controllers, since each of them is constructed with a reference to it.
    auto& client = core.keep(std::make_unique<StatsClient>(s.http, s.prefs, s.settings));
    auto* compare = &core.keep(std::make_unique<QELPvPCompareScript>(client, s.scheduler, s.analytics));
    auto* search = &core.keep(
        std::make_unique<QELPvPSearchScript>(client, s.prefs, s.scheduler, s.clock, s.device, s.analytics, dialog));
    auto* board = &core.keep(std::make_unique<QELLeaderboardScript>(client, s.clock, s.analytics, dialog));
    auto* pve = &core.keep(std::make_unique<QELPvESearchScript>(client, s.prefs, s.clock, s.analytics, dialog));
    // Links between controllers are set once both ends exist: the search gets the comparison, and
    // the leaderboard gets the search.
    search->setCompare(compare);
    board->setSearch(search);
    pve->setResearchAlarmOpener(std::move(openResearchAlarm));

    Panel* statsPanel = addStatsPanel(shell, "stats", "StatsPanel", search);
    Panel* comparePanel = addStatsPanel(shell, "compare", "ComparePanel", compare);
    Panel* boardPanel
        = addStatsPanel(shell, "leaderboard", "LeaderboardPanel", board, [board] { board->loadAndShow(); });
    Panel* profilePanel = addStatsPanel(shell, "profile", "ProfilePanel", pve);
    // A panel needs its controller when it is created, so the controller can learn its panel only
    // afterwards.
    search->setPanel(statsPanel);
    compare->setPanel(comparePanel);
    board->setPanel(boardPanel);

    MenuModel& pvp = *shell.mainMenu().pvpEntries();
    pvp.add({ QStringLiteral("stats"), QStringLiteral("Stats Search"), QStringLiteral("A player's wins, K/D and modes"),
        {}, [statsPanel] { statsPanel->open(); } });
    pvp.add({ QStringLiteral("compare"), QStringLiteral("Compare Stats"), QStringLiteral("Two players side by side"),
        {}, [comparePanel] { comparePanel->open(); } });
    // Goes through the controller instead of opening the panel directly, the same call the panel's
    // own open hook makes.
    pvp.add({ QStringLiteral("leaderboard"), QStringLiteral("Leaderboard"), QStringLiteral("Top 50 by wins"), {},
        [board] { board->loadAndShow(); } });
    shell.mainMenu().pveEntries()->add({ QStringLiteral("profile"), QStringLiteral("Profile Search"),
        QStringLiteral("A player's Save the World profile"), {}, [profilePanel] { profilePanel->open(); } });
    // Deferred until the main screen starts, so wiring itself runs neither start step.
    shell.onMainScreenStart([search, pve] {
        search->start();
        pve->start();
    });
    return { *search, *compare, *board, *pve };
}

} // namespace lantern
