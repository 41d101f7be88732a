/*
 * Records the order in which a data store hands decoded data to its consumers and compares it with
 * fixed lists, for the generic, PvE and PvP groups and for reloads of single sets. The consumers
 * append a label to the one list `calls`, so a test loads something and then compares that list.
 * Other tests put the decoding on a manually driven work queue, destroy the store before its
 * decode ends, or try registrations that the store refuses. Consumers belong to one store, so
 * subscribe() has to run again after `store` is replaced.
 */
#include "app/widgets/Records.h"
#include "images/Records.h"
#include "pve/collection/Records.h"
#include "pve/heroes/Records.h"
#include "pve/weapons/Records.h"
#include "pvp/challenges/Records.h"
#include "pvp/cosmetics/CosmeticsCatalogue.h"
#include "pvp/map/Records.h"
#include "services/notifications/Records.h"
#include "support/ManualWork.h"
#include "unit/data/DataStoreFixture.h"

namespace lantern::test {
namespace {

    /// Registers a recording consumer at every hand-over point, the ordered places deliberately
    /// in reverse, and keeps the sequence of calls.
    class DataHandOverTest : public DataStoreFixture {
    protected:
        // The base constructor has already made `store`, so there is something to subscribe to
        // here.
        DataHandOverTest() { subscribe(); }

        /// Registers the recording consumers on `store`.
        void subscribe()
        {
            using S = DataControlScript;
            using W = WeaponsDataSets;
            // Later places registered first: the store's order must not depend on registration order.
            store->onList<STWWeapon>("stw_weapons", note<std::vector<STWWeapon>>("stw_weapons:my"), W::kMyWeaponsList);
            store->onList<STWWeapon>("stw_weapons", note<std::vector<STWWeapon>>("stw_weapons:list"), W::kWeaponList);
            store->onList<TrapInformation>("traps", note<std::vector<TrapInformation>>("traps:my"), W::kMyTrapsList);
            store->onList<TrapInformation>("traps", note<std::vector<TrapInformation>>("traps:list"), W::kTrapList);
            // Two consumers of one set in different places: the PvP load reaches only the rarity
            // place, while the generic load and a reload of "colors" reach only the resolver.
            store->onList<ColorEntry>(
                "colors", note<std::vector<ColorEntry>>("colors:rarity"), CosmeticsDataSets::kRaritySelection);
            store->onList<ColorEntry>(
                "colors", note<std::vector<ColorEntry>>("colors:resolver"), WidgetsDataSets::kColorResolver);

            store->onSingle<NotificationTopics>("topics", note<NotificationTopics>("topics"));
            for (const char* list : { "basic_info", "tips", "pvptips" }) {
                store->onLangTexts(QString::fromLatin1(list), note<LangTexts>(list));
            }
            store->onList<QString>("mcredits", note<std::vector<QString>>("mcredits"));
            store->setRosterStart([this] { calls << QStringLiteral("roster"); });
            // In the test that subscribes twice, `store` is replaced first, so the earlier store
            // is gone before the catalogue it fed is destroyed here.
            catalogue = std::make_unique<CosmeticsCatalogue>();
            // The label holds the number of listed cosmetics, 1 or 0 for a minor document being
            // present, and the number of upcoming items. An ending of "/1/0" therefore means that
            // minor has been merged and upcoming has not arrived yet.
            catalogue->feedFrom(*store, [this](const CosmeticsCatalogue& c) {
                calls << QStringLiteral("cosmetics:%1/%2/%3")
                             .arg(c.data().cosmetics.size())
                             .arg(c.minorData() ? 1 : 0)
                             .arg(c.upcomingData().upcoming.size());
            });

            store->onList<IconDescriptor>("missionicons", note<std::vector<IconDescriptor>>("missionicons"));
            store->onSingle<HeroesData>("heroesv2", note<HeroesData>("heroesv2"));
            store->onList<TitledText>("monsters", note<std::vector<TitledText>>("monsters"));
            store->onArray<Resource>("Data/resources", note<std::vector<Resource>>("resources"));
            store->onArray<CBReward>("Data/cbrewards", note<std::vector<CBReward>>("cbrewards"));
            store->onArray<DailyReward>("Data/dailyrewards", note<std::vector<DailyReward>>("dailyrewards"));
            // The steps are registered last to first too. The PvE run expects lists ready, then
            // the migration, then migrated, then loaded.
            store->onStep(S::kStepLoaded, [this] { calls << QStringLiteral("step:traps-again"); });
            store->onStep(S::kStepMigrated, [this] { calls << QStringLiteral("step:heroes"); });
            // Reads the store from inside the step, so the counts show that leads and defenders
            // are already available at that moment.
            store->onStep(S::kStepListsReady, [this] {
                calls << QStringLiteral("step:leads %1/%2")
                             .arg(CollectionDataSets::getMythicLeads(*store).size())
                             .arg(CollectionDataSets::getDefenders(*store).size());
            });
            store->setMigration([this] { calls << QStringLiteral("migrate"); });

            store->onList<PvPWeaponType>("pvpweps", note<std::vector<PvPWeaponType>>("pvpweps"));
            store->onSingle<BPData>("bpdata", note<BPData>("bpdata"));
            store->onList<BRTrackable>("brtrackables", note<std::vector<BRTrackable>>("brtrackables"));
            store->onList<PvPItem>("pvpitems", note<std::vector<PvPItem>>("pvpitems"));
            store->onList<QString>("maplocations", note<std::vector<QString>>("maplocations"));
            store->onList<MapMarkerType>("mapmarkers", note<std::vector<MapMarkerType>>("mapmarkers"));
            store->onList<EmoteEntry>("youtube", note<std::vector<EmoteEntry>>("youtube"));
            // One consumer serves all video sets and tells them apart by type. An empty list adds
            // " empty" to the label, which then no longer matches the expected one.
            store->onVideoSets<SimpleYTEntry>([this](const std::vector<SimpleYTEntry>& list, const QString& type) {
                calls << QStringLiteral("video:") + type + (list.empty() ? QStringLiteral(" empty") : QString());
            });
            // Takes the place of the counting checker that makeStore() installed, so an update
            // check appears in `calls` at its position among the hand-overs.
            store->setUpdateChecker(&recorder);
        }

        /// A consumer that records its label and fails on an empty hand-over.
        template <class P> std::function<void(const P&)> note(const char* label)
        {
            // The lambda keeps the bare `label` pointer, so the text must outlive the consumer;
            // the callers pass string literals.
            return [this, label](const P& payload) {
                calls << QString::fromLatin1(label);
                // Decided at compile time: payloads with an empty() member, such as vectors, must
                // arrive filled, and records without one are only noted.
                if constexpr (requires { payload.empty(); }) {
                    EXPECT_FALSE(payload.empty()) << label;
                }
            };
        }

        std::unique_ptr<CosmeticsCatalogue> catalogue;
        // A nested struct cannot reach the fixture's members by itself, so it carries a pointer to
        // the fixture's list, which SetUp() fills in before a test body runs.
        struct Recorder final : UpdateChecker {
            QStringList* calls = nullptr;
            void CheckForUpdates(DataStoreApi*) override { *calls << QStringLiteral("check"); }
        } recorder;
        QStringList calls;

        void SetUp() override { recorder.calls = &calls; }
    };

    TEST_F(DataHandOverTest, DecodesInTheBackgroundKeepTheOrderOfHandOversAndLogLines)
    {
        // A newer persisted traps copy adds a persisted line and a reload to the run.
        auto traps = shipped(QStringLiteral("traps"));
        // One above the shipped version is enough for the persisted copy to win.
        traps["version"] = traps["version"].get<int>() + 1;
        persist(QStringLiteral("traps"), traps);
        // The lambda reads `store` through `this` at each call, so it drives the first store and
        // later its replacement with the same sequence of loads.
        const auto run = [this] {
            store->LoadGeneric();
            store->LoadPvE();
            store->UpdateData(QStringLiteral("traps"));
            store->LoadPvP();
        };
        run();
        // The first pass decodes in place and gives the baseline for hand-overs, log text and
        // versions.
        const QStringList inPlace = calls;
        const QString inPlaceLog = store->updateLog().text();
        const auto inPlaceVersions = store->fileVersions();

        calls.clear();
        ManualWork work;
        store = makeStore();
        // Both this and subscribe() must come before run(): otherwise the loads would decode in
        // place, or the fresh store would have no recording consumers.
        store->setBackgroundWork(&work, 1);
        subscribe();
        run();
        // Every copy goes to the background, one at a time; nothing is handed over before its
        // turn and no update check runs before its group has loaded.
        EXPECT_TRUE(store->busy());
        EXPECT_EQ(work.pending(), 1u);
        EXPECT_TRUE(calls.isEmpty());
        EXPECT_TRUE(store->fileVersions().isEmpty());
        // Only one job was pending, yet more than 20 run: finishing one decode queues the next,
        // and runAll() goes on until the chain ends.
        EXPECT_GT(work.runAll(), 20);
        EXPECT_FALSE(store->busy());
        EXPECT_EQ(calls, inPlace);
        EXPECT_EQ(store->updateLog().text(), inPlaceLog);
        EXPECT_EQ(store->fileVersions(), inPlaceVersions);
    }

    TEST_F(DataHandOverTest, AStoreGoneBeforeItsDecodeEndsHandsNothingOver)
    {
        ManualWork work;
        store = makeStore();
        store->setBackgroundWork(&work, 1);
        subscribe();
        store->LoadPvE();
        store.reset();
        // The job queued before the store was destroyed still runs, but it hands nothing over and
        // queues no successor, hence exactly one.
        EXPECT_EQ(work.runAll(), 1);
        EXPECT_TRUE(calls.isEmpty());
    }

    TEST_F(DataHandOverTest, GenericGroupHandsOverInItsOrder)
    {
        store->LoadGeneric();
        const auto major = shipped(QStringLiteral("cosmetics-major"))["cosmetics"].size();
        const auto upcoming = shipped(QStringLiteral("cosmetics-upcoming"))["upcoming"].size();
        // Guards the indexing below, where calls[9] needs ten entries.
        ASSERT_GE(calls.size(), 10);
        EXPECT_EQ(calls.mid(0, 7),
            (QStringList { "colors:resolver", "topics", "basic_info", "tips", "pvptips", "mcredits", "roster" }));
        // Major alone, then merged with minor, then the upcoming items added.
        EXPECT_EQ(calls[7], QStringLiteral("cosmetics:%1/0/0").arg(major));
        // The merged count is left open because it depends on how many minor ids replace major
        // items; only the minor flag and the upcoming count are compared.
        EXPECT_TRUE(calls[8].endsWith(QStringLiteral("/1/0"))) << calls[8].toStdString();
        EXPECT_TRUE(calls[9].endsWith(QStringLiteral("/1/%1").arg(upcoming))) << calls[9].toStdString();
        EXPECT_EQ(calls.size(), 10);
    }

    TEST_F(DataHandOverTest, PvEGroupHandsOverInItsOrder)
    {
        store->LoadPvE();
        // Both documents are top-level arrays, so size() counts their groups, which is what the
        // step's label reports.
        const auto leads = shipped(QStringLiteral("mythicleads")).size();
        const auto defenders = shipped(QStringLiteral("defenders")).size();
        EXPECT_EQ(calls,
            (QStringList { "missionicons", "heroesv2", "stw_weapons:list", "stw_weapons:my", "monsters", "traps:list",
                "traps:my", "resources", "cbrewards", "dailyrewards",
                QStringLiteral("step:leads %1/%2").arg(leads).arg(defenders), "migrate", "step:heroes",
                "step:traps-again", "check" }));
        // The lists are not just passed on: the store keeps them, and the getters can read them
        // after the load.
        EXPECT_FALSE(WeaponsDataSets::getSTWWeapons(*store).empty());
        EXPECT_FALSE(WeaponsDataSets::getTraps(*store).empty());
    }

    TEST_F(DataHandOverTest, PvPGroupHandsOverInItsOrder)
    {
        store->LoadPvP();
        EXPECT_EQ(calls,
            (QStringList { "colors:rarity", "pvpweps", "bpdata", "brtrackables", "pvpitems", "maplocations",
                "mapmarkers", "youtube", "video:backpack", "video:glider", "video:leaks", "video:outfit",
                "video:pickaxe", "video:skydive", "video:wrap", "video:music", "video:other", "video:showcase",
                "check" }));
    }

    TEST_F(DataHandOverTest, ReloadsHandOverAsTheFirstLoadDid)
    {
        // Video consumers get the type rather than the file name, so reloading "trail-yt" is
        // expected as "video:skydive".
        const struct {
            const char* name;
            QStringList expected;
        } cases[] = {
            { "colors", { "colors:resolver" } }, // the colour resolver only, not the rarity chooser
            { "stw_weapons", { "stw_weapons:list", "stw_weapons:my" } },
            { "traps", { "traps:list", "traps:my" } },
            { "heroesv2", { "heroesv2" } },
            { "mcredits", { "mcredits" } },
            { "trail-yt", { "video:skydive" } },
            { "youtube", { "youtube" } },
            { "bpdata", { "bpdata" } },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            calls.clear();
            store->UpdateData(QString::fromLatin1(c.name));
            // An exact match also rules out an update check, which would add "check" to the list.
            EXPECT_EQ(calls, c.expected);
            EXPECT_EQ(checker.checks, 0);
        }
    }

    TEST_F(DataHandOverTest, ConsumersInOnePlaceRunInRegistrationOrder)
    {
        // Neither consumer names a place. Both are expected behind the resolver's consumer, which
        // subscribe() registered earlier.
        store->onList<ColorEntry>("colors", note<std::vector<ColorEntry>>("colors:late-a"));
        store->onList<ColorEntry>("colors", note<std::vector<ColorEntry>>("colors:late-b"));
        store->UpdateData(QStringLiteral("colors"));
        EXPECT_EQ(calls, (QStringList { "colors:resolver", "colors:late-a", "colors:late-b" }));
    }

    TEST_F(DataHandOverTest, MismatchedRegistrationsAreRefused)
    {
        // The generic lambda accepts whichever record type is asked for, so each mismatch compiles
        // and has to be refused by the store at run time.
        auto ignore = [](const auto&) {};
        EXPECT_FALSE(store->onList<TitledText>("colors", ignore)); // wrong record type
        EXPECT_FALSE(store->onSingle<std::vector<ColorEntry>>("heroesv2", ignore)); // wrong kind
        EXPECT_FALSE(store->onList<ColorEntry>("colours", ignore)); // unknown set
        EXPECT_FALSE(store->onList<ColorEntry>("colors", ignore, "NoSuchView.initList")); // unknown place
        EXPECT_FALSE(store->onStep("NoSuchStep", [] {}));
        // A consumer without a target is refused at registration, so the store is not left with an
        // empty function to call later.
        EXPECT_FALSE(store->onList<ColorEntry>("colors", {}));
        EXPECT_TRUE(log.contains(QStringLiteral("colours")));
        calls.clear();
        // After all the refusals a reload still reaches the resolver alone, so none of the
        // attempts left a consumer behind.
        store->UpdateData(QStringLiteral("colors"));
        EXPECT_EQ(calls, QStringList { "colors:resolver" });
    }

} // namespace
} // namespace lantern::test
