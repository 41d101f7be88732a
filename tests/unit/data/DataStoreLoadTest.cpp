/*
 * Loads data sets through a store and checks which copy it uses: the shipped one, or one persisted
 * under "data/". A test writes a persisted copy where it needs one, loads a group or reloads a
 * single set, then reads back the kept list, the file version and the two logs. The copy has to be
 * written before the load that is meant to see it. Persisted files outlive a store, so a test can
 * replace `store` to load a group afresh over the same files. The last test covers the decoding of
 * top-level arrays without a store.
 */
#include "app/widgets/Records.h"
#include "platform/Json.h"
#include "pve/weapons/Records.h"
#include "unit/data/DataStoreFixture.h"

namespace lantern::test {
namespace {

    class DataStoreLoadTest : public DataStoreFixture { };

    // A persisted "traps" whose first trap is renamed, so the test can tell which copy was used.
    nlohmann::json trapsAt(int version)
    {
        auto doc = DataStoreFixture::shipped(QStringLiteral("traps"));
        doc["version"] = version;
        // Only the first title changes, so the rest of the document stays a valid shipped one.
        doc["data"][0]["title"] = "Persisted Trap";
        return doc;
    }

    struct PrecedenceCase {
        const char* label;
        int offset; // persisted version minus shipped version
        bool persistedWins;
    };

    TEST_F(DataStoreLoadTest, PersistedCopyWinsOnlyWithAStrictlyHigherVersion)
    {
        const int shippedV = shippedVersion(QStringLiteral("traps"));
        const PrecedenceCase cases[] = {
            { "equal", 0, false },
            { "one above", 1, true },
            { "older", -3, false },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.label);
            // A store loads the PvE group only once, so each case needs a fresh one. The persisted
            // file is shared and overwritten by the next persist().
            store = makeStore();
            persist(QStringLiteral("traps"), trapsAt(shippedV + c.offset));

            store->LoadPvE();

            // With a shipped version of 7, offset 1 expects 8 and ":Persisted", while offsets 0
            // and -3 both expect 7 and ":Bundled".
            const int expected = c.persistedWins ? shippedV + c.offset : shippedV;
            EXPECT_EQ(store->getFileVersion(QStringLiteral("traps")), expected);
            EXPECT_TRUE(logLines().contains(QStringLiteral("traps loaded, v: %1 %2")
                                                .arg(expected)
                                                .arg(c.persistedWins ? ":Persisted" : ":Bundled")));
            ASSERT_FALSE(WeaponsDataSets::getTraps(*store).empty());
            // Compares two booleans, so the case also fails if the marked title shows up when the
            // shipped copy should have won.
            EXPECT_EQ(
                WeaponsDataSets::getTraps(*store).front().title == QStringLiteral("Persisted Trap"), c.persistedWins);
        }
    }

    TEST_F(DataStoreLoadTest, TranslationsLogOnlyWhenAPersistedCopyWins)
    {
        const int shippedV = shippedVersion(QStringLiteral("basic_info-FR"));
        auto doc = shipped(QStringLiteral("basic_info-FR"));

        doc["version"] = shippedV + 1;
        persist(QStringLiteral("basic_info-FR"), doc);
        store->LoadGeneric();
        EXPECT_TRUE(logLines().contains(QStringLiteral("basic_info-FR loaded, v: %1 :Persisted").arg(shippedV + 1)));
        // The untranslated set is logged even when its bundled copy is used; only the translation
        // stays silent in that case.
        EXPECT_TRUE(
            logLines().contains(QStringLiteral("basic_info loaded, v: %1 :Bundled").arg(shippedVersion("basic_info"))));

        // The fresh store also brings an empty update log, without which the line from the first
        // half would break the check below.
        store = makeStore();
        doc["version"] = shippedV - 1;
        persist(QStringLiteral("basic_info-FR"), doc);
        store->LoadGeneric();
        // Searches the whole text for the name, so no other line may mention the translation
        // either. Its version is still known, as the next check shows.
        EXPECT_FALSE(store->updateLog().text().contains(QStringLiteral("basic_info-FR")));
        EXPECT_EQ(store->getFileVersion(QStringLiteral("basic_info-FR")), shippedV);
    }

    struct BadCopyCase {
        const char* label;
        QByteArray text;
    };

    TEST_F(DataStoreLoadTest, BadPersistedCopyFallsBackToTheShippedOneAndStaysOnDisk)
    {
        const int shippedV = shippedVersion(QStringLiteral("traps"));
        // The first two texts show version 99 before they break off, so a version that can be read
        // must not be enough to win. The empty file exists, unlike a missing one, and is expected
        // to leave a failure message.
        const BadCopyCase cases[] = {
            { "broken JSON", QByteArrayLiteral("{\"version\": 99, \"data\": [") },
            { "cut in half", QByteArrayLiteral("{\"version\": 99, \"data\": [{\"title\": \"Wall Spi") },
            { "not an object", QByteArrayLiteral("[1, 2, 3]") },
            { "empty file", QByteArray() },
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.label);
            store = makeStore();
            // This log belongs to the fixture and not to the store, so a message from the previous
            // case could otherwise satisfy the check below.
            log.clear();
            persistText(QStringLiteral("traps"), c.text);

            store->LoadPvE();

            const QStringList lines = logLines();
            const QString bundled = QStringLiteral("traps loaded, v: %1 :Bundled").arg(shippedV);
            const auto at = lines.indexOf(bundled);
            ASSERT_GE(at, 0);
            // Newest first: the failure message comes right below the " :Bundled" line.
            ASSERT_LT(at + 1, lines.size());
            const QString message = lines[at + 1];
            // A load line here would belong to another set and would mean that the failure had not
            // been reported.
            EXPECT_FALSE(message.contains(QStringLiteral("loaded, v:")));
            // The same message must reach the developer log as well.
            EXPECT_TRUE(log.contains(message));
            EXPECT_EQ(store->getFileVersion(QStringLiteral("traps")), shippedV);
            EXPECT_FALSE(WeaponsDataSets::getTraps(*store).empty());
            // The fallback must not delete or rewrite the file. The "missing" default matters for
            // the empty file, which would otherwise look the same as a deleted one.
            EXPECT_EQ(files->read(QStringLiteral("data/traps")).value_or("missing"), c.text);
        }
    }

    TEST_F(DataStoreLoadTest, AWrongMemberInAPersistedCopyKeepsItsInitialValueAndTheRestIsUsed)
    {
        auto doc = shipped(QStringLiteral("traps"));
        doc["version"] = 99;
        const std::string firstTitle = doc["data"][0]["title"].get<std::string>();
        doc["data"][1]["title"] = 5;
        doc["data"][2]["versions"][0]["damage"] = 1e10;
        persist(QStringLiteral("traps"), doc);

        store->LoadPvE();

        EXPECT_EQ(store->getFileVersion(QStringLiteral("traps")), 99);
        // The traps with a wrong member stay in the list; only the member itself is ignored.
        ASSERT_EQ(WeaponsDataSets::getTraps(*store).size(), doc["data"].size());
        EXPECT_EQ(WeaponsDataSets::getTraps(*store)[0].title.toStdString(), firstTitle);
        EXPECT_TRUE(WeaponsDataSets::getTraps(*store)[1].title.isEmpty());
        EXPECT_EQ(WeaponsDataSets::getTraps(*store)[2].versions[0].damage, 0);
        // The message gives the count and the path of each ignored member, with array indexes
        // starting at 0.
        EXPECT_TRUE(log.has(QStringLiteral("data/traps: ignored 2 member(s) of the wrong type: /data[1]/title, "
                                           "/data[2]/versions[0]/damage")))
            << log.texts().join(QLatin1Char('\n')).toStdString();
    }

    TEST_F(DataStoreLoadTest, APersistedVersionThatIsNoThirtyTwoBitIntegerNeverPinsTheSet)
    {
        const int shippedV = shippedVersion(QStringLiteral("heroesv2"));
        // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits. The first two values are
        // far too large, 12.5 has a fraction, and the quoted 13 and null are not numbers at all.
        for (const char* version : { "99999999999", "1e300", "4294967297", "\"13\"", "null", "12.5" }) {
            SCOPED_TRACE(version);
            store = makeStore();
            log.clear();
            // The rest of the document is valid, so the version is the one member reported and the
            // only reason for the copy to lose.
            persistText(QStringLiteral("heroesv2"),
                QByteArrayLiteral("{\"version\": ") + version + QByteArrayLiteral(", \"singleData\": {}}"));
            store->LoadPvE();
            EXPECT_EQ(store->getFileVersion(QStringLiteral("heroesv2")), shippedV);
            EXPECT_TRUE(
                store->updateLog().text().contains(QStringLiteral("heroesv2 loaded, v: %1 :Bundled").arg(shippedV)));
            EXPECT_TRUE(log.contains(QStringLiteral("data/heroesv2: ignored 1 member(s) of the wrong type: /version")));
        }
    }

    TEST_F(DataStoreLoadTest, UnreadablePersistedCopyFallsBackToTheShippedOne)
    {
        ASSERT_TRUE(files->makeDir(QStringLiteral("data/traps"))); // exists, but is no file
        store->LoadPvE();
        const QStringList lines = logLines();
        const auto at = lines.indexOf(QStringLiteral("traps loaded, v: %1 :Bundled").arg(shippedVersion("traps")));
        ASSERT_GE(at, 0);
        // Only the presence of an older line is required here, not its text.
        ASSERT_LT(at + 1, lines.size());
        EXPECT_FALSE(WeaponsDataSets::getTraps(*store).empty());
    }

    TEST_F(DataStoreLoadTest, VersionsAreKnownOnlyForTheGroupsLoadedInThisRun)
    {
        // -1 stands for a version that is not known, here because no group has been loaded yet.
        EXPECT_EQ(store->getFileVersion(QStringLiteral("colors")), -1);
        store->LoadGeneric();
        store->LoadPvE();

        EXPECT_EQ(store->getFileVersion(QStringLiteral("colors")), shippedVersion("colors"));
        EXPECT_EQ(store->getFileVersion(QStringLiteral("cosmetics-major")), shippedVersion("cosmetics-major"));
        EXPECT_EQ(store->getFileVersion(QStringLiteral("heroesv2")), shippedVersion("heroesv2"));
        for (const char* pvp : { "pvpweps", "bpdata", "mapmarkers", "youtube", "outfit-yt" }) {
            EXPECT_EQ(store->getFileVersion(QString::fromLatin1(pvp)), -1) << pvp;
        }
        // Shipped-only arrays carry no version.
        EXPECT_EQ(store->getFileVersion(QStringLiteral("Data/resources")), -1);
        // The lookup gives -1 with and without the "Data/" prefix.
        EXPECT_EQ(store->getFileVersion(QStringLiteral("resources")), -1);

        store->LoadPvP();
        EXPECT_EQ(store->getFileVersion(QStringLiteral("showcase-yt")), shippedVersion("showcase-yt"));
    }

    TEST_F(DataStoreLoadTest, EachModeLoadsOnceAndChecksForUpdatesOnce)
    {
        store->LoadPvE();
        EXPECT_TRUE(log.has(QStringLiteral("Loading PvE Data")));
        EXPECT_TRUE(log.has(QStringLiteral("Loading PvE Data - Done")));
        EXPECT_EQ(checker.checks, 1);

        const QString logBefore = store->updateLog().text();
        store->LoadPvE();
        EXPECT_TRUE(log.has(QStringLiteral("Already Loaded PvE Data")));
        EXPECT_EQ(checker.checks, 1);
        // countOf() compares whole texts: the line ending in " - Done" contains the same words,
        // and the count is still 1.
        EXPECT_EQ(log.countOf(QStringLiteral("Loading PvE Data")), 1);
        EXPECT_EQ(store->updateLog().text(), logBefore);

        store->LoadPvP();
        store->LoadPvP();
        EXPECT_TRUE(log.has(QStringLiteral("Already Loaded PvP Data")));
        // One check from the PvE load and one from the first LoadPvP(); the second LoadPvP() adds
        // none.
        EXPECT_EQ(checker.checks, 2);
        // The group's own lines stay in the developer log.
        EXPECT_FALSE(store->updateLog().text().contains(QStringLiteral("Loading P")));
    }

    TEST_F(DataStoreLoadTest, GroupLoadWithoutAnUpdateCheckSaysSo)
    {
        // A null checker is accepted: the load goes through and leaves a note in the log instead
        // of asking for a check.
        store->setUpdateChecker(nullptr);
        store->LoadPvE();
        EXPECT_TRUE(log.contains(QStringLiteral("update check")));
    }

    TEST_F(DataStoreLoadTest, ReloadReplacesTheKeptListAndLogsIt)
    {
        store->LoadPvE();
        const int shippedV = shippedVersion(QStringLiteral("traps"));
        // Written after the load, so only the reload can pick it up.
        persist(QStringLiteral("traps"), trapsAt(shippedV + 5));

        store->UpdateData(QStringLiteral("traps"));

        EXPECT_EQ(WeaponsDataSets::getTraps(*store).front().title, QStringLiteral("Persisted Trap"));
        EXPECT_EQ(store->getFileVersion(QStringLiteral("traps")), shippedV + 5);
        // Lines come newest first, so the reload's own line must be at the front.
        EXPECT_EQ(logLines().front(), QStringLiteral("traps loaded, v: %1 :Persisted").arg(shippedV + 5));
    }

    TEST_F(DataStoreLoadTest, ReloadOfANameWithoutHandlerChangesNothing)
    {
        store->LoadGeneric();
        store->LoadPvE();
        int handed = 0;
        // Registered after both loads, so the counter sees nothing but hand-overs caused by the
        // reloads below.
        store->onLangTexts(QStringLiteral("basic_info"), [&](const LangTexts&) { ++handed; });
        store->onSupporters([&](const QStringList&) { ++handed; });
        store->onArray<Resource>(QStringLiteral("Data/resources"), [&](const std::vector<Resource>&) { ++handed; });
        const QString logBefore = store->updateLog().text();
        const auto versionsBefore = store->fileVersions();

        // Some names belong to sets that load with a group but cannot be reloaded singly. The
        // others test that matching is exact: wrong case, an empty name and a path leading to a
        // real set.
        for (const char* name : { "basic_info", "basic_info-FR", "patreon", "resources", "Data/resources", "TRAPS", "",
                 "../traps", "tips" }) {
            store->UpdateData(QString::fromLatin1(name));
        }
        // A null QString, which Qt distinguishes from the empty one in the list above.
        store->UpdateData(QString());

        EXPECT_EQ(handed, 0);
        EXPECT_EQ(store->updateLog().text(), logBefore);
        EXPECT_EQ(store->fileVersions(), versionsBefore);
    }

    TEST_F(DataStoreLoadTest, LinksOpenTheirSettingsAndCountTheSupporterTap)
    {
        firebase.setReady(true);
        store->OpenPrivacyPolicy();
        store->OpenPatreon();
        // The addresses come from the settings and must be opened in the order of the calls.
        EXPECT_EQ(device.openedUrls,
            (QStringList {
                settings.get(QStringLiteral("privacyPolicyUrl")), settings.get(QStringLiteral("patreonUrl")) }));
        // Exactly one event, so opening the privacy policy is not counted.
        ASSERT_EQ(analytics.events.size(), 1);
        EXPECT_EQ(analytics.events.front().event, QStringLiteral("PatreonClick"));
        EXPECT_TRUE(analytics.events.front().param.isEmpty());
    }

    TEST(ArrayWrapperTest, ReadsTopLevelArraysThroughTheWrapperText)
    {
        EXPECT_EQ(JSONUtil::wrapArray("[]"), QByteArrayLiteral("{ \"array\": []}"));
        // White space around and inside the brackets must not matter, and an empty array is a
        // valid result rather than a failure.
        for (const QByteArray& text : { QByteArrayLiteral("[]"), QByteArrayLiteral(" [ ] \n") }) {
            const auto list = JSONUtil::getJsonArray<Resource>(text);
            ASSERT_TRUE(list.has_value());
            EXPECT_TRUE(list->empty());
        }
        // The first entry has no "tiers" and still decodes, so that member may be left out.
        const auto two = JSONUtil::getJsonArray<Resource>(R"([{"name":"Ore"},{"name":"Malachite","tiers":[]}])");
        ASSERT_TRUE(two.has_value());
        ASSERT_EQ(two->size(), 2u);
        EXPECT_EQ(two->back().name, QStringLiteral("Malachite"));
        QString error;
        // Wrapping an object puts it where the array is expected, so decoding gives no value and
        // fills the error text.
        EXPECT_FALSE(JSONUtil::getJsonArray<Resource>(R"({"name": "Ore"})", &error).has_value());
        EXPECT_FALSE(error.isEmpty());
    }

} // namespace
} // namespace lantern::test
