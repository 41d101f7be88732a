/*
 * Decodes the shipped data sets into the app's records and checks that nothing is lost or changed
 * on the way. shippedSets() is the central table: it pairs a set's name with the shape of its
 * document and a check function. One test runs all these checks, the other walks the shipped
 * resources and fails on a file the table lacks, so a newly shipped file needs a row. A check
 * encodes the decoded record back to JSON and compares it with the plain parse of the same text,
 * which reports a misspelt or altered member with its path.
 */
#include "app/widgets/Records.h"
#include "data/Records.h"
#include "data/VersionedLoad.h"
#include "images/Records.h"
#include "platform/FileStore.h"
#include "pve/collection/Records.h"
#include "pve/heroes/Records.h"
#include "pve/weapons/Records.h"
#include "pvp/challenges/Records.h"
#include "pvp/cosmetics/Records.h"
#include "pvp/map/Records.h"
#include "services/notifications/Records.h"

#include <QDirIterator>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>

namespace lantern {
namespace {

    // Compares what the shipped text says (as nlohmann reads it) with the decoded record encoded
    // again, which holds every field: a member missing there is one the app silently ignores (a
    // misspelt name reads as empty), and a value that differs is one the decoder changed.
    struct Differences {
        // Paths of members that the shipped text has and the record lacks.
        std::vector<std::string> unknown;
        std::vector<std::string> changed;
    };
    // Walks both trees together and builds paths such as "/data[1]/title". It works in one
    // direction: members that only the record has, such as defaults for values left out of the
    // text, are not reported.
    void compare(const nlohmann::json& shipped, const nlohmann::json& record, const std::string& path, Differences& out)
    {
        if (shipped.is_object() && record.is_object()) {
            for (const auto& [key, value] : shipped.items()) {
                if (!record.contains(key)) {
                    out.unknown.push_back(path + "/" + key);
                } else {
                    compare(value, record.at(key), path + "/" + key, out);
                }
            }
        } else if (shipped.is_array() && record.is_array()) {
            // A difference in length is reported once, and the entries both sides have are still
            // compared.
            if (shipped.size() != record.size()) {
                out.changed.push_back(path + " (length)");
            }
            for (size_t i = 0; i < shipped.size() && i < record.size(); ++i) {
                compare(shipped[i], record[i], path + "[" + std::to_string(i) + "]", out);
            }
        } else if (shipped != record) {
            // Reached for plain values and for two different kinds, such as an object against an
            // array. The library compares integers and floats by value, so 5 and 5.0 count as
            // equal.
            out.changed.push_back(path + ": " + shipped.dump() + " became " + record.dump());
        }
    }

    void expectFaithful(const QByteArray& text, const nlohmann::json& record, const jsondecode::DecodeReport& report)
    {
        EXPECT_EQ(report.dropped, 0) << "members of the wrong type: " << report.paths.join(u',').toStdString();
        Differences d;
        compare(nlohmann::json::parse(text.toStdString()), record, "", d);
        // The streamed text is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(d.unknown.empty()) << "members the record lacks, first: " << d.unknown.front();
        EXPECT_TRUE(d.changed.empty()) << "values the decoder changed, first: " << d.changed.front();
    }

    // Says what the raw text must contain: a filled "data" array for List, a "singleData" object
    // for Single. Document requires only the version that these two need as well, and Array has no
    // version.
    enum class Holder { List, Single, Document, Array };

    struct ShippedSet {
        QString name;
        Holder holder;
        // Gets the holder as an argument because List and Single sets share the same check
        // function.
        std::function<void(const QString&, Holder)> check;
    };

    template <class Doc> void checkDocument(const QString& name, Holder holder)
    {
        const auto text = FileStore::readResource(QStringLiteral("Data/") + name);
        // A failed ASSERT leaves this function only, so the calling loop goes on with the next
        // set.
        ASSERT_TRUE(text.has_value()) << "not shipped";
        QString error;
        jsondecode::DecodeReport report;
        const auto doc = decodeJson<Doc>(*text, &error, name, &report);
        ASSERT_TRUE(doc.has_value()) << error.toStdString();
        // The raw text is inspected too, because a missing "data" or "singleData" could decode
        // into an empty record without an error.
        const auto raw = nlohmann::json::parse(text->toStdString());
        if (holder == Holder::List) {
            EXPECT_TRUE(raw.contains("data") && raw.at("data").is_array() && !raw.at("data").empty());
        } else if (holder == Holder::Single) {
            EXPECT_TRUE(raw.contains("singleData") && raw.at("singleData").is_object());
        }
        EXPECT_TRUE(raw.contains("version") && raw.at("version").is_number_integer());
        EXPECT_GT(doc->version, 0);

        expectFaithful(*text, nlohmann::json(*doc), report);

        // The store's own loader takes the same copy.
        const auto loaded = loadVersioned<Doc>(FileStore(QStringLiteral("/nonexistent-lantern-root")), name);
        EXPECT_TRUE(loaded.shippedError.isEmpty()) << loaded.shippedError.toStdString();
        EXPECT_EQ(loaded.version, doc->version);
    }

    template <class T> void checkList(const QString& name, Holder holder)
    {
        // The wrapper record is the same for lists and single values; `holder` decides which of
        // its members must be present.
        checkDocument<DataHolder<T>>(name, holder);
    }

    // The unnamed parameter is there only to fit the signature of ShippedSet::check.
    template <class T> void checkArray(const QString& name, Holder)
    {
        const auto text = FileStore::readResource(QStringLiteral("Data/") + name);
        ASSERT_TRUE(text.has_value()) << "not shipped";
        QString error;
        jsondecode::DecodeReport report;
        const auto list = JSONUtil::getJsonArray<T>(*text, &error, name, &report);
        ASSERT_TRUE(list.has_value()) << error.toStdString();
        // An empty array would decode without complaint, so it is ruled out separately.
        EXPECT_FALSE(list->empty());
        expectFaithful(*text, nlohmann::json(*list), report);
    }

    std::vector<ShippedSet> shippedSets()
    {
        // Names are paths below "Data/", so a file in a subdirectory carries its folder, as in
        // "Migration/weaponmigration".
        std::vector<ShippedSet> sets = {
            { "colors", Holder::List, checkList<ColorEntry> },
            { "topics", Holder::Single, checkList<NotificationTopics> },
            { "mcredits", Holder::List, checkList<QString> },
            { "patreon", Holder::List, checkList<EternalEntry> },
            { "cosmetics-major", Holder::Document, checkDocument<CosmeticsData> },
            { "cosmetics-minor", Holder::Document, checkDocument<CosmeticsData> },
            { "cosmetics-upcoming", Holder::Document, checkDocument<UpcomingData> },
            { "missionicons", Holder::List, checkList<IconDescriptor> },
            { "heroesv2", Holder::Single, checkList<HeroesData> },
            { "stw_weapons", Holder::List, checkList<STWWeapon> },
            { "monsters", Holder::List, checkList<TitledText> },
            { "traps", Holder::List, checkList<TrapInformation> },
            { "resources", Holder::Array, checkArray<Resource> },
            { "mythicleads", Holder::Array, checkArray<MythicLeadGroup> },
            { "defenders", Holder::Array, checkArray<DefenderGroup> },
            { "cbrewards", Holder::Array, checkArray<CBReward> },
            { "dailyrewards", Holder::Array, checkArray<DailyReward> },
            { "Migration/weaponmigration", Holder::Array, checkArray<WeaponMigrationEntry> },
            { "pvpweps", Holder::List, checkList<PvPWeaponType> },
            { "bpdata", Holder::Single, checkList<BPData> },
            { "brtrackables", Holder::List, checkList<BRTrackable> },
            { "pvpitems", Holder::List, checkList<PvPItem> },
            { "maplocations", Holder::List, checkList<QString> },
            { "mapmarkers", Holder::List, checkList<MapMarkerType> },
            { "youtube", Holder::List, checkList<EmoteEntry> },
        };
        // Translations use the same record as their base set but are files of their own, so each
        // language is listed.
        for (const char* base : { "basic_info", "basic_info-FR", "basic_info-DE", "basic_info-ES", "basic_info-PT-BR",
                 "tips", "tips-FR", "tips-PT-BR", "pvptips", "pvptips-FR", "pvptips-DE", "pvptips-PT-BR" }) {
            sets.push_back({ QString::fromLatin1(base), Holder::List, checkList<TitledText> });
        }
        for (const char* video : { "backbling-yt", "glider-yt", "leaks-yt", "outfit-yt", "pickaxe-yt", "trail-yt",
                 "wrap-yt", "music-yt", "other-yt", "showcase-yt" }) {
            sets.push_back({ QString::fromLatin1(video), Holder::List, checkList<SimpleYTEntry> });
        }
        return sets;
    }

    TEST(ShippedDataTest, EveryShippedSetDecodesIntoItsRecordUnchangedAndComplete)
    {
        for (const auto& set : shippedSets()) {
            // Adds the set's name to failures raised inside the check, which would otherwise not
            // say which set they concern.
            SCOPED_TRACE(set.name.toStdString());
            set.check(set.name, set.holder);
        }
    }

    TEST(ShippedDataTest, EveryShippedFileIsKnown)
    {
        QSet<QString> known;
        for (const auto& set : shippedSets()) {
            known.insert(set.name);
        }
        // Read by other parts of the app with their own records.
        known.insert(QStringLiteral("qorvudev"));
        QDirIterator it(QStringLiteral(":/Data"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // Cutting off ":/Data/" leaves the form used in the table, with the subdirectory kept.
            const QString name = it.next().mid(QStringLiteral(":/Data/").size());
            EXPECT_TRUE(known.contains(name)) << "shipped but not checked: " << name.toStdString();
        }
    }

} // namespace
} // namespace lantern
