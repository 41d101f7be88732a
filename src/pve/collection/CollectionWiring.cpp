/*
 * Builds the collection book's four screens, registers each with its panel and opener, adds their
 * menu entries and subscribes to the data store. The store's callbacks pass the reward arrays to
 * the two tracks, and the leads and defenders to the squad screen once loading is done. The
 * summary instead holds a function that asks the store at each call. The callbacks capture plain
 * pointers, so the kept screens and the store must outlive them.
 */
#include "pve/collection/CollectionWiring.h"

#include "app/MainMenuScript.h"
#include "app/MenuModel.h"
#include "app/PanelRegistry.h"
#include "app/Shell.h"
#include "app/widgets/CoreContext.h"
#include "data/DataControlScript.h"
#include "images/SpriteResolver.h"
#include "pve/collection/CBRewardsScript.h"
#include "pve/collection/CBSummaryScript.h"
#include "pve/collection/CollectionDataSets.h"
#include "pve/collection/DailyRewardsScript.h"
#include "pve/collection/MyMythicLeadsListScript.h"
#include "pve/collection/Records.h"

namespace lantern {
namespace {

    QUrl view(const char* name)
    {
        return PanelRegistry::view(QStringLiteral("Lantern.Collection"), QString::fromLatin1(name));
    }

    // The texts are read as Latin-1, so a UTF-8 literal with non-ASCII characters would come out
    // garbled.
    void addEntry(Shell& shell, const char* key, const char* title, const char* subtitle, const char* icon,
        std::function<void()> open)
    {
        shell.mainMenu().pveEntries()->add({ QString::fromLatin1(key), QString::fromLatin1(title),
            QString::fromLatin1(subtitle), SpriteResolver::sourceFor(QString::fromLatin1(icon)), std::move(open) });
    }

} // namespace

CollectionWired wireCollection(const CoreContext& core)
{
    Shell& shell = core.shell;
    DataControlScript& data = core.data;
    PrefStore& prefs = core.services.prefs;

    // The squad screen comes before the summary, whose constructor takes a reference to it.
    Panel* squadsPanel = shell.makePanel(QStringLiteral("MySquadPanel"));
    auto& squads
        = core.keep(std::make_unique<MyMythicLeadsListScript>(SquadPanelContext { prefs, core.colors }, squadsPanel));
    shell.registry().add(
        { QStringLiteral("squads"), view("MySquadPanel"), squadsPanel, &squads, [s = &squads] { s->loadAndShow(); } });

    Panel* summaryPanel = shell.makePanel(QStringLiteral("CBSummaryPanel"));
    // Captured by value as a pointer, because the function below is called long after this one's
    // locals are gone.
    const DataControlScript* store = &data;
    auto& summary = core.keep(std::make_unique<CBSummaryScript>(
        prefs, shell.infoDialog(), squads,
        [store] {
            // Passes addresses, so no list is copied, and lists that load after the wiring are
            // still found at the next count.
            return std::make_pair(
                &CollectionDataSets::getMythicLeads(*store), &CollectionDataSets::getDefenders(*store));
        },
        summaryPanel));
    shell.registry().add({ QStringLiteral("cbsummary"), view("CBSummaryPanel"), summaryPanel, &summary,
        [s = &summary] { s->initAndShow(); } });

    Panel* cbPanel = shell.makePanel(QStringLiteral("CBRewardsPanel"));
    auto& cbRewards = core.keep(std::make_unique<CBRewardsScript>(core.colors, cbPanel));
    // Both tracks share the "RewardTrackPanel" view; the panel and the controller registered with
    // it make them differ.
    shell.registry().add({ QStringLiteral("cbrewards"), view("RewardTrackPanel"), cbPanel, &cbRewards,
        [t = &cbRewards] { t->initAndShow(); } });
    Panel* dailyPanel = shell.makePanel(QStringLiteral("DailyRewardsPanel"));
    auto& dailyRewards = core.keep(std::make_unique<DailyRewardsScript>(core.colors, dailyPanel));
    shell.registry().add({ QStringLiteral("dailyrewards"), view("RewardTrackPanel"), dailyPanel, &dailyRewards,
        [t = &dailyRewards] { t->initAndShow(); } });

    // The menu opens a screen through the same method as its registry entry, so the work of a
    // first opening happens whichever way is used.
    addEntry(shell, "cbsummary", "Collection Book", "Booked and missing, per type and rarity", "Images/Shared/Leader",
        [s = &summary] { s->initAndShow(); });
    addEntry(shell, "squads", "My Squad", "Survivors, leads and defenders you own", "Images/Shared/Survivor",
        [s = &squads] { s->loadAndShow(); });
    addEntry(shell, "cbrewards", "Collection Book Rewards", "The reward of every level", "Images/Shared/SkillPoint",
        [t = &cbRewards] { t->initAndShow(); });
    addEntry(shell, "dailyrewards", "Daily Rewards", "The reward of every login day", "Images/Shared/LlamaIcon",
        [t = &dailyRewards] { t->initAndShow(); });

    // May run before the track was ever opened: the entries are then stored, and the rows are
    // filled from them when they are created.
    data.onArray<CBReward>(
        QStringLiteral("Data/cbrewards"), [t = &cbRewards](const std::vector<CBReward>& list) { t->initList(list); });
    data.onArray<DailyReward>(QStringLiteral("Data/dailyrewards"),
        [t = &dailyRewards](const std::vector<DailyReward>& list) { t->setData(list); });
    // Waits for the loaded step so that both lists are there together. `initList` takes them by
    // value, so the squad screen gets its own copies, and they must arrive before its first
    // opening, which builds the pages from them.
    data.onStep(QString::fromLatin1(DataControlScript::kStepLoaded), [s = &squads, store] {
        s->initList(CollectionDataSets::getMythicLeads(*store), CollectionDataSets::getDefenders(*store));
    });
    return { summary, squads, cbRewards, dailyRewards };
}

} // namespace lantern
