// The player's own data: export and import round trip, the merge rules, older and newer formats,
// refused input, the undo of an import and the kill during an import.
#include "app/Panel.h"
#include "platform/PrefStore.h"
#include "services/backup/ImportPlanner.h"
#include "services/backup/KeyFamilyTable.h"
#include "services/backup/PlayerDataDocument.h"
#include "services/backup/PlayerDataScript.h"
#include "services/backup/PlayerDataService.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QProcess>

using namespace lantern;
using lantern::test::LanternTest;

namespace {

using Values = std::map<QString, QVariant>;

// Every family with a key or two, and keys of no family that must never travel.
const Values& everyFamily()
{
    // Built once and handed out by reference. The zeros matter: a stored 0 is a value of its own,
    // such as a taken chest, and has to survive the round trip like a 1.
    static const Values values {
        { "Ranger_R-3_OWNED", 1 },
        { "Ol' Betsy_R-4_BOOKED", 1 },
        { "Wall Launcher_R-5_OWNED", 1 },
        { "wid_sword_01_OWNED", 1 },
        { "SURVIVOR_PERSONALITY_2_RARITY_4_BOOKED", 1 },
        { "DEFENDER_pistol_R3_OWNED", 1 },
        { "LEAD_doctor_2_BOOKED", 1 },
        { "MYTHIC_LEAD_ol_jon_doe_OWNED", 1 },
        { "BP_S_9_SECT_Week 1_C_0", 1 },
        { "BR_G_9_hidden_stones_3_1", 1 },
        { "MAP_S7_CHEST_512.1300", 0 },
        { "MAP_SHOW_Chests", 0 },
        { "PVP_FAV_JSON_DATA", QStringLiteral("{\"favorites\":[\"Ulla\",\"Brisk\"]}") },
        { "RESEARCH_GEN", 80 },
        { "RESEARCH_LIMIT", 1500 },
        { "WEP_OFFENSE", 35 },
        { "FILTER_ZONE_SW", 0 },
        { "STORM_FILTER_REWARD_EYES", 0 },
        { "GROUP_FILTERZONE_TP", 0 },
        { "SUB_llama_alerts", 1 },
        { "ORIENT_LOCKED", 0 },
        { "AUTO_NEWS", 0 },
    };
    return values;
}

const Values& neverExported()
{
    static const Values values {
        { "adCooldownDT", QStringLiteral("12/24/2026 10:00:00") },
        { "adPostpone", 3 },
        { "AFL", 0 },
        { "brStatsAPIURL", QStringLiteral("https://stats.example/api/") },
        { "FIRST_IMG_PURGE", 0 },
        { "DownloadedVersion_Map", 29 },
        { "RATE_LAUNCHES", 7 },
    };
    return values;
}

// Strings and numbers go through separate setters, chosen by the type of the QVariant, so that
// snapshot() reads back values of the same type and whole maps can be compared.
void put(PrefStore& prefs, const Values& values)
{
    for (const auto& [key, value] : values) {
        if (value.typeId() == QMetaType::QString) {
            prefs.setString(key, value.toString());
        } else {
            prefs.setInt(key, value.toInt());
        }
    }
}

// A successful import also writes its record to the store, so that key is left out unless a test
// wants to see that not even the record changed.
Values snapshot(const PrefStore& prefs, bool withHistory = false)
{
    Values out;
    for (const QString& key : prefs.keys()) {
        if (withHistory || key != PlayerDataService::historyKey()) {
            out[key] = prefs.value(key);
        }
    }
    return out;
}

// The family id is a plain "x" because the decoder files an entry by its key: the preview test
// still finds these entries under heroesTraps. An argument may hold several entries already joined
// by commas, and other format versions can be asked for.
QByteArray exportDoc(std::initializer_list<const char*> entries, int formatVersion = 2)
{
    QByteArray body;
    for (const char* entry : entries) {
        body += (body.isEmpty() ? "" : ",") + QByteArray(entry);
    }
    return QByteArrayLiteral("{\"format\":\"skarveld-lantern-player-data\",\"formatVersion\":")
        + QByteArray::number(formatVersion) + ",\"appVersion\":\"1\",\"families\":[{\"id\":\"x\",\"entries\":[" + body
        + "]}]}";
}

} // namespace

class PlayerDataTest : public LanternTest {
protected:
    // Each call gives a new service on the same store. A test can import with one and undo with
    // another, which shows that the history lives in the store and not in the object.
    PlayerDataService service() { return PlayerDataService(*prefs, time); }

    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    // ASSERT_TRUE cannot be used in a function that returns a value, so a failed decode is
    // recorded as a failure and yields an empty source.
    ImportSource read(const QByteArray& bytes)
    {
        QString error;
        auto source = PlayerDataDocument::decode(bytes, &error);
        EXPECT_TRUE(source.has_value()) << error.toStdString();
        return source.value_or(ImportSource {});
    }

    // Plans against the store as it is now and applies the plan at once. The mode can also be
    // Replace. A failed ASSERT here leaves just this helper, and the calling test goes on.
    void importMerged(const QByteArray& bytes, ImportMode mode = ImportMode::Merge, bool takeImported = false)
    {
        const ImportSource source = read(bytes);
        auto s = service();
        ASSERT_TRUE(s.apply(ImportPlanner::plan(*prefs, source, mode, takeImported), QStringLiteral("f.json"), mode));
    }
};

TEST_F(PlayerDataTest, ExportWipeImportGivesTheSameStoreWithoutCachesOrAdKeys)
{
    put(*prefs, everyFamily());
    put(*prefs, neverExported());
    const QString path = dir.filePath(QStringLiteral("export.json"));
    ASSERT_TRUE(service().exportTo(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    for (const auto& [key, value] : neverExported()) {
        EXPECT_FALSE(bytes.contains(key.toUtf8())) << key.toStdString();
    }
    EXPECT_TRUE(bytes.contains("\"formatVersion\": 2"));

    prefs->deleteAll();
    QString error;
    const auto source = PlayerDataDocument::readFile(path, &error);
    ASSERT_TRUE(source) << error.toStdString();
    EXPECT_EQ(source->skipped, 0);
    auto s = service();
    // takeImported is true because a setting that is absent from the store is otherwise left
    // unwritten, and after the wipe all of them are absent.
    ASSERT_TRUE(s.apply(ImportPlanner::plan(*prefs, *source, ImportMode::Merge, true), QStringLiteral("export.json"),
        ImportMode::Merge));
    // Equality works in both directions: a lost key, an extra one or a changed value would fail
    // it.
    EXPECT_EQ(snapshot(*prefs), everyFamily());
}

TEST_F(PlayerDataTest, EveryKeyBelongsToTheFamilyThatOwnsIt)
{
    // An empty family means that no family owns the key, so it does not travel. MAP_SHOW_Grid and
    // the MAP_S7 key share their first letters but belong to different families, and the import
    // record is itself outside them.
    const std::vector<std::pair<QString, QString>> cases {
        { "Ranger_R-3_OWNED", "heroesTraps" },
        { "wid_sword_01_BOOKED", "weapons" },
        { "WEAPON_Steam Roller_OWNED", "weapons" },
        { "SURVIVOR_PERSONALITY_7_RARITY_0_OWNED", "squads" },
        { "DEFENDER_sniper_R4_BOOKED", "squads" },
        { "LEAD_marksman_0_OWNED", "squads" },
        { "MYTHIC_LEAD_ol_jon_doe_BOOKED", "squads" },
        { "BP_S_9_SECT_Week 1_C_0", "battlePass" },
        { "BR_G_10_stones_4", "trackables" },
        { "MAP_S7_LLAMA_512.5.1300", "mapMarkers" },
        { "MAP_SHOW_Grid", "mapLayers" },
        { "PVP_FAV_JSON_DATA", "favourites" },
        { "RESEARCH_LIMIT", "researchAlarm" },
        { "WEP_OFFENSE", "offense" },
        { "GROUP_FILTER_ALERT_EYES", "missionFilters" },
        { "SUB_ItemShopUpdated", "pushTopics" },
        { "FULL_SCREEN", "settings" },
        { "adPostpone", "" },
        { "MENU_PVE", "" },
        { "NOTIF_SHOP_SHOWN", "" },
        { "PLAYER_DATA_HISTORY", "" },
    };
    for (const auto& [key, family] : cases) {
        const KeyFamily* found = KeyFamilyTable::standard().familyOf(key);
        EXPECT_EQ(found ? found->id : QString(), family) << key.toStdString();
    }
}

// One row of the merge table: what the store holds, what the file brings, the choices made and
// what the store holds afterwards.
struct MergeCase {
    const char* name;
    QString key;
    QVariant mine; // invalid: absent
    QVariant theirs;
    ImportMode mode;
    bool takeImported;
    QVariant expected; // invalid: absent
};

TEST_F(PlayerDataTest, MergeRulesPerFamilyKind)
{
    const QVariant none;
    // Three rules under Merge: a tick set on either side stays set, a marker at 0 on either side
    // ends at 0, and a setting changes just when takeImported is true. So mine 1 and theirs 0 give
    // 1 for the tick but 0 for the marker. Replace takes the file's value.
    const std::vector<MergeCase> cases {
        { "tick set on both sides", "Ranger_R-3_OWNED", 1, 1, ImportMode::Merge, false, 1 },
        { "tick only imported", "Ranger_R-3_OWNED", none, 1, ImportMode::Merge, false, 1 },
        { "tick only mine stays set", "Ranger_R-3_OWNED", 1, 0, ImportMode::Merge, false, 1 },
        { "replace clears my tick", "Ranger_R-3_OWNED", 1, 0, ImportMode::Replace, false, 0 },
        { "taken marker stays taken", "MAP_S7_CHEST_1.2", 0, 1, ImportMode::Merge, false, 0 },
        { "imported taken marker", "MAP_S7_CHEST_1.2", 1, 0, ImportMode::Merge, false, 0 },
        { "conflicting setting keeps mine", "RESEARCH_GEN", 50, 90, ImportMode::Merge, false, 50 },
        { "conflicting setting taken", "RESEARCH_GEN", 50, 90, ImportMode::Merge, true, 90 },
        { "absent setting waits for the choice", "WEP_OFFENSE", none, 12, ImportMode::Merge, false, none },
        { "replace takes the setting", "FILTER_ZONE_CV", 1, 0, ImportMode::Replace, false, 0 },
    };
    for (const MergeCase& c : cases) {
        prefs->deleteAll();
        if (c.mine.isValid()) {
            prefs->setInt(c.key, c.mine.toInt());
        }
        ImportSource source;
        source.values.push_back({ c.key, KeyFamilyTable::standard().familyOf(c.key), c.theirs });
        auto s = service();
        // apply() has to succeed even when the plan has nothing to write, as with the tick that
        // stays set.
        ASSERT_TRUE(s.apply(ImportPlanner::plan(*prefs, source, c.mode, c.takeImported), QStringLiteral("f"), c.mode));
        EXPECT_EQ(prefs->value(c.key), c.expected) << c.name;
    }
}

TEST_F(PlayerDataTest, PreviewCountsPerFamilyAndReplaceDropsWhatTheFileLacks)
{
    put(*prefs,
        { { "Ranger_R-3_OWNED", 1 }, { "Ranger_R-4_OWNED", 1 }, { "RESEARCH_GEN", 50 }, { "BP_S_9_SECT_W_C_1", 1 } });
    const ImportSource source = read(exportDoc({ R"({"key":"Ranger_R-3_OWNED","value":1})",
        R"({"key":"Ninja_R-2_BOOKED","value":1})", R"({"key":"RESEARCH_GEN","value":60})" }));
    // Planning only reads the store, which is why the second plan below starts from the same
    // state.
    const ImportPlan merge = ImportPlanner::plan(*prefs, source, ImportMode::Merge, false);
    ASSERT_EQ(merge.families.size(), 2u);
    EXPECT_EQ(merge.families[0].id, QStringLiteral("heroesTraps"));
    EXPECT_EQ(merge.families[0].added, 1);
    EXPECT_EQ(merge.families[0].unchanged, 1);
    EXPECT_EQ(merge.families[1].conflicts, 1);
    // The one write is the new Ninja tick. The conflict on RESEARCH_GEN, 50 against 60, is counted
    // but not written without takeImported.
    EXPECT_EQ(merge.totalWrites(), 1);

    const ImportPlan replace = ImportPlanner::plan(*prefs, source, ImportMode::Replace, false);
    // Ranger at 4 is not in the file and goes; the battle pass, which the file lacks, stays.
    EXPECT_EQ(replace.families[0].changed, 1);
    EXPECT_EQ(replace.totalWrites(), 3);
    importMerged(exportDoc({ R"({"key":"Ranger_R-3_OWNED","value":1})" }), ImportMode::Replace);
    EXPECT_FALSE(prefs->hasKey(QStringLiteral("Ranger_R-4_OWNED")));
    EXPECT_TRUE(prefs->isFlagSet(QStringLiteral("BP_S_9_SECT_W_C_1")));
}

TEST_F(PlayerDataTest, FavouritesAreUnitedInOrderWithoutDuplicates)
{
    prefs->setString(QStringLiteral("PVP_FAV_JSON_DATA"), QStringLiteral("{\"favorites\":[\"a\",\"b\"]}"));
    // My order comes first and new names follow: a, b, then c and d, with the second a dropped.
    // This works without takeImported, unlike a plain setting.
    importMerged(exportDoc({ R"({"key":"PVP_FAV_JSON_DATA","text":"{\"favorites\":[\"c\",\"a\",\"d\"]}"})" }));
    EXPECT_EQ(KeyFamilyTable::favourites(prefs->getString(QStringLiteral("PVP_FAV_JSON_DATA"))),
        (QStringList { "a", "b", "c", "d" }));
}

TEST_F(PlayerDataTest, AnOlderFormatIsReadAndANewerOneRefused)
{
    QFile fixture(QStringLiteral(LANTERN_TEST_DATA_DIR "/backup/format1.json"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const ImportSource old = read(fixture.readAll());
    EXPECT_EQ(old.formatVersion, 1);
    EXPECT_EQ(old.values.size(), 5u);
    EXPECT_EQ(old.skipped, 1); // the ad scheduler's key

    QString error;
    EXPECT_FALSE(PlayerDataDocument::decode(exportDoc({}, 3), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("newer version of the app"))) << error.toStdString();
}

TEST_F(PlayerDataTest, BadFilesAreRefusedWithAMessageAndChangeNothing)
{
    put(*prefs, { { "Ranger_R-3_OWNED", 1 } });
    const Values before = snapshot(*prefs, true);
    // A quarter of a million entries of 12 bytes make about 3 MB, small enough to pass the size
    // limit, so the limit on the number of entries has to stop them. This document has no format
    // field either, yet the message is about the count, so counting comes before the format check.
    QByteArray tiny;
    for (int i = 0; i < 250000; ++i) {
        tiny += "{\"key\":\"a\"},";
    }
    QByteArray million = "{\"format\":\"skarveld-lantern-player-data\",\"formatVersion\":1,\"entries\":[";
    // About 28 MB. The array is never closed, so this is not valid JSON; the answer "too large"
    // rather than "damaged" shows that size is checked before parsing.
    million += QByteArray("{\"key\":\"k_OWNED\",\"value\":1},").repeated(1000000);
    const QByteArray valid = exportDoc({ R"({"key":"Ninja_R-2_BOOKED","value":1})" });
    const std::vector<std::pair<QByteArray, QString>> cases {
        { valid.left(valid.size() / 2), "damaged" },
        { "this is not json", "damaged" },
        { "[1,2,3]", "damaged" },
        { "{\"format\":\"other\",\"formatVersion\":1}", "not a data export" },
        { exportDoc({}, 0), "not a data export" },
        { million, "too large" },
        { "{\"entries\":[" + tiny + "{}]}", "more than" },
    };
    for (const auto& [bytes, message] : cases) {
        QString error;
        EXPECT_FALSE(PlayerDataDocument::decode(bytes, &error)) << message.toStdString();
        EXPECT_TRUE(error.contains(message)) << error.toStdString();
    }
    // A 50 MB file is refused by its size before it is read.
    const QString big = dir.filePath(QStringLiteral("big.json"));
    {
        // Closed at the end of this block, before readFile opens it. resize() sets the length
        // without writing any content.
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(50LL * 1024 * 1024));
    }
    QString error;
    EXPECT_FALSE(PlayerDataDocument::readFile(big, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("too large"))) << error.toStdString();
    EXPECT_EQ(snapshot(*prefs, true), before);
}

TEST_F(PlayerDataTest, HostileEntriesAreLeftOutAndTheRestImported)
{
    // Fifteen entries, of which one may remain. Keys fail for path separators, quotes or control
    // characters, for belonging to no family, or for being absent. A tick needs a whole 0 or 1
    // under "value": text, 2, 1.5 or both fields at once are left out. The two Ninja entries count
    // as one, with the repeat skipped.
    const ImportSource source = read(exportDoc({
        R"({"key":"../../prefs.sqlite_OWNED","value":1})",
        R"({"key":"a/b_R-1_OWNED","value":1})",
        R"({"key":"x'; DROP TABLE prefs; --_OWNED","value":1})",
        R"({"key":"Ranger\n_R-3_OWNED","value":1})",
        R"({"key":"Ranger\u0000_R-3_OWNED","value":1})",
        R"({"key":"Ranger_R-3_OWNED","text":"1"})",
        R"({"key":"Ranger_R-2_OWNED","value":2})",
        R"({"key":"Ranger_R-1_OWNED","value":1.5})",
        R"({"key":"Ranger_R-0_OWNED","value":1,"text":"1"})",
        R"({"key":"RESEARCH_GEN","value":-4})",
        R"({"key":"PVP_FAV_JSON_DATA","text":"{\"favorites\":[\"a\u0007b\"]}"})",
        R"({"key":"adPostpone","value":0})",
        R"({"key":"Ninja_R-2_BOOKED","value":1})",
        R"({"key":"Ninja_R-2_BOOKED","value":0})",
        R"({"value":1})",
    }));
    EXPECT_EQ(source.values.size(), 1u);
    EXPECT_EQ(source.skipped, 14);
    for (const QString& shown : source.skippedExamples) {
        for (const QChar c : shown) {
            EXPECT_TRUE(c.isPrint()) << shown.toStdString();
        }
    }
    importMerged(exportDoc({ R"({"key":"Ninja_R-2_BOOKED","value":1})" }));
    EXPECT_EQ(snapshot(*prefs), (Values { { "Ninja_R-2_BOOKED", 1 } }));
}

TEST_F(PlayerDataTest, UndoRestoresExactlyThePreviousValuesAndIsRecorded)
{
    // Three kinds of earlier value: a stored 0, a number and a text. The import changes all of
    // them and adds a key that was absent, which undo has to remove, not set to 0.
    put(*prefs,
        { { "Ranger_R-3_OWNED", 0 }, { "RESEARCH_GEN", 50 },
            { "PVP_FAV_JSON_DATA", QStringLiteral("{\"favorites\":[\"a\"]}") } });
    const Values before = snapshot(*prefs);
    importMerged(exportDoc({ R"({"key":"Ranger_R-3_OWNED","value":1})", R"({"key":"Ninja_R-1_OWNED","value":1})",
                     R"({"key":"RESEARCH_GEN","value":70})",
                     R"({"key":"PVP_FAV_JSON_DATA","text":"{\"favorites\":[\"b\"]}"})" }),
        ImportMode::Merge, true);
    EXPECT_NE(snapshot(*prefs), before);
    auto s = service();
    ASSERT_TRUE(s.canUndo());
    const auto history = s.history();
    ASSERT_EQ(history.size(), 1u);
    // Heroes and traps counts 2: the Ranger tick raised from 0 to 1 and the new Ninja tick.
    EXPECT_EQ(PlayerDataService::describe(history[0]),
        QStringLiteral("Heroes and traps: 2, Favourite players: 1, Research alarm: 1"));

    ASSERT_TRUE(s.undoLastImport());
    EXPECT_EQ(snapshot(*prefs), before);
    EXPECT_FALSE(s.canUndo());
    QString error;
    EXPECT_FALSE(s.undoLastImport(&error));
    EXPECT_EQ(error, QStringLiteral("There is no import to undo."));
    const auto after = s.history();
    // Records run from newest to oldest. The undo adds one of its own and marks the import as
    // undone, so canUndo() is false although the list has grown.
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].kind, QStringLiteral("undo"));
    EXPECT_TRUE(after[1].undone);
}

TEST_F(PlayerDataTest, TheRecordKeepsTheLastTenAndOnlyTheNewestCanBeUndone)
{
    // Twelve imports push the oldest records out. Each sets one key, from H0 to H11, so the effect
    // of a single undo is easy to see.
    for (int i = 0; i < 12; ++i) {
        importMerged(exportDoc({ QStringLiteral(R"({"key":"H%1_R-1_OWNED","value":1})").arg(i).toUtf8().constData() }));
    }
    auto s = service();
    const auto history = s.history();
    ASSERT_EQ(history.size(), size_t(PlayerDataService::kKeptHistory));
    EXPECT_FALSE(history[0].previous.empty());
    // The second record has already lost its previous values, so that import has nothing to be
    // restored from.
    EXPECT_TRUE(history[1].previous.empty());
    ASSERT_TRUE(s.undoLastImport());
    EXPECT_FALSE(prefs->hasKey(QStringLiteral("H11_R-1_OWNED")));
    EXPECT_TRUE(prefs->isFlagSet(QStringLiteral("H10_R-1_OWNED")));
}

TEST_F(PlayerDataTest, AKillDuringTheImportLeavesTheOldStateAndACompletedOneTheNew)
{
    const QString store = dir.filePath(QStringLiteral("prefs.sqlite"));
    {
        // The block closes this store before the child process opens the same file.
        PrefStore old(store);
        old.setInt(QStringLiteral("Ranger_R-3_OWNED"), 1);
    }
    QByteArray entries;
    for (int i = 0; i < 2000; ++i) {
        entries += (i ? "," : "") + QStringLiteral(R"({"key":"Hero%1_R-2_OWNED","value":1})").arg(i).toUtf8();
    }
    const QString file = writeFile(QStringLiteral("import.json"), exportDoc({ entries.constData() }));

    QProcess child;
    child.start(QStringLiteral(PLAYERDATA_IMPORTER), { store, file, QStringLiteral("stall") });
    ASSERT_TRUE(child.waitForStarted(10000));
    // Waits until the child reports that it is in the middle of the import; a kill before that
    // could hit a moment when nothing had been written, and would prove nothing.
    ASSERT_TRUE(child.waitForReadyRead(20000));
    EXPECT_EQ(child.readAllStandardOutput().trimmed(), QByteArray("halfway"));
    // kill() ends the process without letting it clean up, so what keeps the store whole has to be
    // in the store itself.
    child.kill();
    child.waitForFinished(10000);
    {
        PrefStore after(store);
        // Not one imported tick and no import record either: the keys and the record stand or fall
        // together.
        EXPECT_EQ(after.keys(), QStringList { QStringLiteral("Ranger_R-3_OWNED") });
    }

    QProcess full;
    full.start(QStringLiteral(PLAYERDATA_IMPORTER), { store, file, QStringLiteral("run") });
    ASSERT_TRUE(full.waitForFinished(20000));
    EXPECT_EQ(full.exitCode(), 0);
    PrefStore after(store);
    EXPECT_EQ(after.keys().size(), 2002); // the old tick, 2000 new ones and the record
    EXPECT_TRUE(after.isFlagSet(QStringLiteral("Hero1999_R-2_OWNED")));
}

TEST_F(PlayerDataTest, ThePanelPreviewsChoosesConfirmsAndUndoes)
{
    put(*prefs, { { "RESEARCH_GEN", 50 } });
    const QString file = writeFile(QStringLiteral("mine.json"),
        exportDoc({ R"({"key":"Ranger_R-3_OWNED","value":1})", R"({"key":"RESEARCH_GEN","value":70})",
            R"({"key":"../x_OWNED","value":1})" }));
    auto s = service();
    Panel panel(QStringLiteral("PlayerDataPanel"), nullptr);
    Panel preview(QStringLiteral("ImportPreview-IsDialog"), nullptr);
    // Starts with a path to a file that does not exist, so the first preview has to fail. The
    // service and the two panels are declared before the script and outlive it.
    PlayerDataScript script(s, *prefs, &panel, &preview, dir.filePath(QStringLiteral("missing.json")));

    script.previewImport();
    EXPECT_EQ(script.phase(), QStringLiteral("error"));
    EXPECT_TRUE(script.statusText().contains(QStringLiteral("There is no file"))) << script.statusText().toStdString();
    EXPECT_FALSE(preview.forward());

    script.setPath(file);
    script.previewImport();
    ASSERT_TRUE(preview.forward());
    EXPECT_TRUE(script.hasConflicts());
    EXPECT_TRUE(script.previewSummary().contains(QStringLiteral("1 entry left out")))
        << script.previewSummary().toStdString();
    auto rows = script.previewRows();
    ASSERT_EQ(rows.count(&rows), 2);
    EXPECT_EQ(rows.at(&rows, 1)->summary(), QStringLiteral("0 added, 0 changed, 0 unchanged, 1 conflict"));

    // The choice is made after the preview has been built and still counts when confirmImport()
    // runs, which is why 70 is written.
    script.setTakeImported(true);
    script.confirmImport();
    EXPECT_FALSE(preview.forward());
    EXPECT_EQ(prefs->getInt(QStringLiteral("RESEARCH_GEN")), 70);
    EXPECT_TRUE(script.canUndo());
    auto history = script.historyRows();
    ASSERT_EQ(history.count(&history), 1);
    EXPECT_TRUE(history.at(&history, 0)->title().endsWith(QStringLiteral("Merged mine.json")));

    script.undoLastImport();
    EXPECT_EQ(prefs->getInt(QStringLiteral("RESEARCH_GEN")), 50);
    EXPECT_FALSE(prefs->hasKey(QStringLiteral("Ranger_R-3_OWNED")));
    EXPECT_FALSE(script.canUndo());
    // Read again, since the list taken before the undo had one row; the undo adds a second.
    history = script.historyRows();
    EXPECT_EQ(history.count(&history), 2);
}
