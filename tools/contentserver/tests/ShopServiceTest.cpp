/*
 * Checks the shop over real HTTP: the fixture lays out catalogue files in a temporary tree, a test
 * starts the server with its own options and then asserts on the JSON answers. The files are
 * written in the constructor because `start` comes later, inside the test. The shop reports
 * refusals in a `status` field of the body while HTTP itself says 200, so `jsonOf` still accepts
 * those answers and the tests look at the field. One test also builds a calendar directly from the
 * same items, to look at many days without moving a server clock.
 */
#include "CosmeticsCatalogue.h"
#include "ServerFixture.h"
#include "ShopCalendar.h"

#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

using lantern::contentserver::CosmeticsCatalogue;
using lantern::contentserver::FailureRule;
using lantern::contentserver::ShopCalendar;
using lantern::contentserver::test::ServerFixture;
using Json = nlohmann::json;
using namespace std::chrono_literals;

namespace {

// Must contain lower-case letters: the key test upper-cases it to get a key that differs in letter
// case only.
constexpr const char* kKey = "7d3f1a2b-0c4e-4f5a-8b6c-9d0e1f2a3b4c";

/// A catalogue of 60 items of every kind the shop treats apart: items sold for V-Bucks, items
/// that are not sold, and outfits with a Lego twin of the same name.
Json catalogueItems()
{
    // Sixty items over six types give ten of each. For example i = 1 makes `item_101`, a backpack,
    // and i = 9 makes `item_109`, an emote; the history test relies on both.
    const char* types[] = { "outfit", "backpack", "pickaxe", "emote", "glider", "wrap" };
    Json items = Json::array();
    for (int i = 0; i < 60; ++i) {
        const std::string id = "item_" + std::to_string(100 + i);
        // Numbers ending in 9 (9, 19 up to 59) are the six items that are not for V-Bucks, which
        // leaves 54 that are.
        items.push_back({ { "id", id }, { "name", "Item " + std::to_string(i) }, { "type", types[i % 6] },
            { "priceIcon", i % 10 == 9 ? "bp" : "vbucks" }, { "rarity", "rare" },
            { "images", { { "icon", "https://cdn.skarveld.example/cosmetics/" + id + "/icon.png" } } } });
    }
    // Both numbers must be multiples of six, or the twin would share its name with something other
    // than an outfit. The twins have ids of their own and bring the catalogue to 62 records.
    for (int i : { 0, 6 }) // outfits
        items.push_back({ { "id", "lego_" + std::to_string(i) }, { "name", "Item " + std::to_string(i) },
            { "type", "lego-outfit" }, { "priceIcon", "vbucks" } });
    return items;
}

class ShopServiceTest : public ServerFixture {
protected:
    // The base constructor has already made the tree, and no server runs yet, so a test can still
    // add or replace files before it starts one.
    ShopServiceTest()
    {
        dir.write("content/app-data/prod/cosmetics-major.json", Json { { "cosmetics", catalogueItems() } }.dump());
        // The newer minor set renames one item: the shop sells the newer record.
        dir.write("content/app-data/prod/cosmetics-minor.json",
            R"({"cosmetics": [{"id": "item_101", "name": "Renamed Backpack", "type": "backpack", "priceIcon": "vbucks"}]})");
    }

    // `offset` moves the server's clock, so 24h makes it sell tomorrow's shop. Compare its dates
    // with `utcToday` of the same offset.
    void startShop(std::chrono::hours offset = 0h)
    {
        start([&](auto& o) {
            o.shopApiKey = kKey;
            o.clockOffset = offset;
        });
    }

    // Sends the right key and returns the raw result, so a test can also look at a real HTTP
    // failure. `target` may carry a query such as a variant.
    [[nodiscard]] httplib::Result shop(const std::string& target = "/shop/api/shop") const
    {
        return client().Get(target.c_str(), { { "x-api-key", kKey } });
    }

    // Goes through `jsonOf`, so an unknown item also has to be answered with HTTP 200, not with
    // 404.
    [[nodiscard]] Json history(const std::string& name, const std::string& type) const
    {
        return jsonOf(postJson("/web/api/history", Json { { "name", name }, { "type", type } }.dump()));
    }
};

// The system clock counts from the Unix epoch in UTC, so flooring to days gives the UTC date
// whatever the local time zone. The offset is added before flooring: at 23:30 an offset of 1h
// already gives the next day.
std::string utcToday(std::chrono::hours offset)
{
    const std::chrono::year_month_day ymd { std::chrono::floor<std::chrono::days>(
        std::chrono::system_clock::now() + offset) };
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()));
    return text;
}

// A key of `nullopt` sends no header at all, which is a different case from a wrong value.
// `status` is the one inside the JSON body.
struct KeyCase {
    std::optional<std::string> key;
    int status;
};

TEST_F(ShopServiceTest, RefusesAMissingOrWrongKeyInTheBodyOfA200Answer)
{
    startShop();
    std::string upper = kKey;
    std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
    // The upper-cased key shows that letter case counts, and the key with an extra "0" shows that
    // a matching beginning is not enough.
    const std::vector<KeyCase> cases { { std::nullopt, 401 }, { "wrong", 401 }, { upper, 401 },
        { std::string(kKey) + "0", 401 }, { kKey, 200 } };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.key.value_or("(none)"));
        httplib::Headers headers;
        if (c.key) headers.emplace("x-api-key", *c.key);
        const Json answer = jsonOf(client().Get("/shop/api/shop", headers));
        EXPECT_EQ(answer["status"], c.status);
        EXPECT_EQ(answer.contains("data"), c.status == 200);
        if (c.status != 200) {
            EXPECT_TRUE(answer["error"].is_string());
        }
    }
}

TEST_F(ShopServiceTest, SellsTodaysItemsInSectionsWithTheirHistory)
{
    startShop();
    const Json answer = jsonOf(shop());
    ASSERT_EQ(answer["status"], 200);
    const Json& data = answer["data"];
    EXPECT_EQ(data["date"], utcToday(0h));

    std::map<std::string, Json> sold;
    for (const char* list : { "featured", "daily" })
        for (const Json& item : data[list]) {
            // The map covers both lists, so an item that is featured and daily at once fails here
            // as well.
            EXPECT_TRUE(sold.emplace(item["id"], item).second) << "sold twice: " << item["id"];
            EXPECT_EQ(item["priceIcon"], "vbucks");
            const Json& h = item["history"];
            EXPECT_EQ(h["occurrences"], h["dates"].size());
            EXPECT_EQ(h["lastSeen"], data["date"]);
            EXPECT_EQ(h["dates"][0], data["date"]); // newest first
        }
    // The day's selection decides whether this item is on sale, so its absence is no failure; the
    // history tests check the renamed record on any day.
    if (sold.contains("item_101")) {
        EXPECT_EQ(sold.at("item_101")["name"], "Renamed Backpack");
    }

    const Json& sections = data["sections"];
    EXPECT_GE(sections.size(), 6u);
    EXPECT_LE(sections.size(), 10u);
    // A multiset, because a set would hide an item listed in two sections.
    std::multiset<std::string> listed;
    for (const Json& section : sections) {
        EXPECT_FALSE(section["items"].empty()) << section["displayName"];
        const auto& ids = section["items"];
        for (std::size_t i = 0; i < ids.size(); ++i) {
            listed.insert(ids[i].get<std::string>());
            // A Lego outfit sits right behind its outfit, in the same section.
            const Json& item = sold.at(ids[i]);
            if (item["type"] == "lego-outfit") {
                // Has to stop the test when the twin comes first: `i - 1` is unsigned and would
                // wrap around at 0.
                ASSERT_GT(i, 0u);
                EXPECT_EQ(sold.at(ids[i - 1])["name"], item["name"]);
            }
        }
    }
    // Equal sizes alone prove too little: with a, b and c sold, a listing of a, a, b also has
    // three entries. Together with a count of one for each sold id, they show that every sold item
    // is in exactly one section.
    EXPECT_EQ(listed.size(), sold.size());
    for (const auto& [id, item] : sold)
        EXPECT_EQ(listed.count(id), 1u) << id;
}

TEST_F(ShopServiceTest, TheShopChangesWithTheDayAndTheHistoryEndpointAgreesWithIt)
{
    startShop(24h);
    const Json tomorrow = jsonOf(shop())["data"];
    EXPECT_EQ(tomorrow["date"], utcToday(24h));
    for (const Json& item : tomorrow["featured"]) {
        SCOPED_TRACE(item["name"].get<std::string>());
        const Json answer = history(item["name"], item["type"]);
        EXPECT_EQ(answer["occurrences"], item["history"]["occurrences"]);
        // The two endpoints write the same day differently: the shop gives the bare date, the
        // history adds midnight UTC.
        EXPECT_EQ(answer["lastSeen"], tomorrow["date"].get<std::string>() + "T00:00:00Z");
    }

    // Built from the major items alone, without the renamed record, so these plans are checked
    // against themselves and not against the server's answers.
    const CosmeticsCatalogue catalogue = CosmeticsCatalogue::fromItems(catalogueItems());
    const ShopCalendar calendar(catalogue);
    const auto day = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    // Planning a day twice must give the same result, while two neighbouring days must differ in
    // what they feature.
    EXPECT_EQ(calendar.plan(day).featured, calendar.plan(day).featured);
    EXPECT_NE(calendar.plan(day).featured, calendar.plan(day + std::chrono::days(1)).featured);
    for (int d = 0; d < 90; ++d) {
        const auto plan = calendar.plan(day + std::chrono::days(d));
        EXPECT_GE(plan.sections.size(), 6u);
        EXPECT_LE(plan.sections.size(), 10u);
        // The sections hold as many entries as both lists together, so nothing sold is left out of
        // the count or added to it on any of the 90 days.
        std::size_t listed = 0;
        for (const auto& section : plan.sections)
            listed += section.items.size();
        EXPECT_EQ(listed, plan.featured.size() + plan.daily.size());
    }
}

TEST_F(ShopServiceTest, HistoryAnswersKnownItemsAndAnEmptyObjectForOthers)
{
    startShop();
    const Json notSold = history("Item 9", "emote"); // a battle-pass item, never in the shop
    EXPECT_EQ(notSold["name"], "Item 9");
    EXPECT_EQ(notSold["occurrences"], 0);
    EXPECT_EQ(notSold["lastSeen"], "");
    EXPECT_EQ(history("Item 9", "outfit"), Json::object()); // name and type must both match
    EXPECT_EQ(history("Item 1", "backpack"), Json::object()); // replaced by the newer set
    EXPECT_EQ(history("Renamed Backpack", "backpack")["name"], "Renamed Backpack");
    // The quotes and the emoji have to survive JSON escaping and parsing; the answer is still the
    // plain empty object.
    EXPECT_EQ(history("Nothing \"at\" all 🏮", "outfit"), Json::object());

    // The body is valid JSON but has no `type`, so it is refused with a real HTTP 400, unlike an
    // unknown item.
    const auto wrongType = client().Post("/web/api/history", R"({"name": "Item 0"})", "application/json");
    ASSERT_TRUE(wrongType);
    EXPECT_EQ(wrongType->status, 400);
    const auto get = client().Get("/web/api/history");
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 405);
}

TEST_F(ShopServiceTest, ACatalogueChangedWhileRunningIsReadAgain)
{
    startShop();
    // Asking first makes the server read the old file, so the later answers show a reread and not
    // a first read.
    EXPECT_EQ(history("Renamed Backpack", "backpack")["name"], "Renamed Backpack");
    dir.write("content/app-data/prod/cosmetics-minor.json",
        R"({"cosmetics": [{"id": "item_101", "name": "Backpack Renamed Again", "type": "backpack"}]})");
    EXPECT_EQ(history("Renamed Backpack", "backpack"), Json::object());
    EXPECT_EQ(history("Backpack Renamed Again", "backpack")["name"], "Backpack Renamed Again");
}

TEST_F(ShopServiceTest, VariantsGiveTheHostileAnswersAClientMustSurvive)
{
    startShop();
    const Json hostile = jsonOf(shop("/shop/api/shop?variant=hostile"))["data"];
    // `known` keeps each id once and `records` keeps repeats, so a difference in size reveals a
    // record sent twice.
    std::set<std::string> known;
    std::multiset<std::string> records;
    bool withoutPicture = false;
    for (const char* list : { "featured", "daily" })
        for (const Json& item : hostile[list]) {
            known.insert(item["id"]);
            records.insert(item["id"]);
            // The test for `images` must come first, since indexing a const object by a missing
            // key is not allowed. A missing icon falls back to "false" and counts as no picture,
            // just like an icon that is the text "false" or empty.
            withoutPicture |= !item.contains("images") || item["images"].value("icon", "false") == "false"
                || item["images"].value("icon", "") == "";
        }
    EXPECT_TRUE(withoutPicture);
    EXPECT_LT(known.size(), records.size()); // one record twice
    std::multiset<std::string> listed;
    bool emptySection = false;
    for (const Json& section : hostile["sections"]) {
        emptySection |= section["items"].empty();
        for (const Json& id : section["items"])
            listed.insert(id);
    }
    EXPECT_TRUE(emptySection);
    // One listed id has no record, and one is listed more than once. A client that looks up each
    // id must cope with both.
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [&](const std::string& id) { return !known.contains(id); }));
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [&](const std::string& id) { return listed.count(id) > 1; }));

    // A variant set on the server holds for later requests without a query. The path is given
    // without its leading slash.
    server->setVariant("shop/api/shop", "status");
    EXPECT_EQ(jsonOf(shop())["status"], 503);
    server->setVariant("shop/api/shop", "empty");
    EXPECT_TRUE(jsonOf(shop())["data"]["sections"].empty());
    // The `empty` variant is still set here, yet a request without the key gets 401.
    EXPECT_EQ(jsonOf(client().Get("/shop/api/shop"))["status"], 401); // the key is still checked

    // This failure is a real HTTP status, so the result is read directly: `jsonOf` would report
    // anything but 200.
    server->setFailure("shop/api/shop", FailureRule { 502 });
    const auto failed = shop();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->status, 502);
}

TEST_F(ShopServiceTest, ALargerMajorSetFromOutsideTheTreeIsServedAnnouncedAndSold)
{
    Json big = Json::array();
    for (int i = 0; i < 400; ++i)
        big.push_back({ { "id", "big_" + std::to_string(i) }, { "name", "Big " + std::to_string(i) },
            { "type", "wrap" }, { "priceIcon", "vbucks" } });
    const std::string document = Json { { "version", 12 }, { "cosmetics", big } }.dump();
    // Lies beside `content`, not in it, while the small major set stays in the tree. The outside
    // file has to win over that one.
    dir.write("large/cosmetics-major.json", document);
    // Says 10 on purpose: the answer must carry the 12 of the large document, while the minor
    // version stays 11 as written here.
    dir.write("content/cosmetics/cosmetics-version2.json",
        R"({"versionmajor": 10, "versionminor": 11, "versionupcoming": 11, "updated": "x"})");
    start([&](auto& o) {
        o.shopApiKey = kKey;
        o.cosmeticsMajorFile = dir.path() / "large/cosmetics-major.json";
    });

    const auto major = client().Get("/app-data/prod/cosmetics-major.json?t=1");
    ASSERT_TRUE(major);
    EXPECT_EQ(major->body, document);
    const Json versions = jsonOf(client().Get("/cosmetics/cosmetics-version2.json?t=1"));
    EXPECT_EQ(versions["versionmajor"], 12);
    EXPECT_EQ(versions["versionminor"], 11);
    const Json sold = jsonOf(shop());
    ASSERT_EQ(sold["status"], 200) << sold.dump();
    std::size_t fromTheLargeSet = 0;
    // Adds 1 for each id that begins with "big_". The search starts at position 0 only, so
    // `item_103` adds nothing.
    for (const Json& item : sold["data"]["featured"])
        fromTheLargeSet += item["id"].get<std::string>().rfind("big_", 0) == 0;
    EXPECT_GT(fromTheLargeSet, 0u);
}

TEST_F(ShopServiceTest, WithoutACatalogueTheShopSaysSo)
{
    start([](auto& o) {
        o.shopApiKey = kKey;
        // Neither file exists, and the second name leads out of the content root. The catalogues
        // written by the constructor are not in this list, so the shop has nothing to sell.
        o.shopCatalogues = { "app-data/prod/none.json", "../outside.json" };
    });
    const Json answer = jsonOf(shop());
    EXPECT_EQ(answer["status"], 503);
    EXPECT_EQ(history("Item 0", "outfit"), Json::object());
}

} // namespace
