/*
 * Runs the item shop panel from request to finished cards, with scripted server answers and waits
 * stepped through by time.advance(). ShopAnswer builds the JSON body, which reaches the shop over
 * http after show() or refresh(), or directly through ProcessjsonSKBR() where only the grouping
 * matters. groupTitles() and groupCards() then flatten the built groups into strings, matched by
 * position. Successful loads, failures and superseded requests leave different state behind, so
 * the tests also check what the next refresh does.
 */
#include "app/Panel.h"
#include "pvp/cosmetics/QELPvPSalesScript.h"
#include "pvp/cosmetics/SalesGroupPrefabScript.h"
#include "pvp/cosmetics/ShopNotifications.h"
#include "services/FirebaseControl.h"
#include "unit/cosmetics/CosmeticsFixture.h"

#include <nlohmann/json.hpp>

using namespace lantern;
using namespace lantern::test;

namespace {

/// Counts the shop's calls into the notifications panel.
class RecordingShopNotifications final : public ShopNotifications {
public:
    int offers = 0;
    int toggles = 0;
    void ShowShopDialog() override { ++offers; }
    void ToggleBRItemShopSub() override { ++toggles; }
    // The subscription follows from the number of toggles: none is off, one is on, two is off
    // again.
    [[nodiscard]] bool isShopSubscribed() const override { return toggles % 2 == 1; }
};

/// Builds shop answers: items by id, sections as lists of ids.
struct ShopAnswer {
    // A default answer is a successful one with no items and no sections, so a test sets only what
    // it is about.
    int status = 200;
    QString date = QStringLiteral("2026-12-23");
    std::vector<CosmeticsResponse> featured;
    std::vector<CosmeticsResponse> daily;
    std::vector<ShopSection> sections;

    [[nodiscard]] QByteArray json() const
    {
        ShopResponse r;
        r.status = status;
        // The values go in by position, so this order must stay that of the fields in the
        // response's data type.
        r.data = { date, featured, daily, sections };
        return encodeJson(r);
    }
};

// A section carries ids only. The items themselves must be in the answer's featured or daily list,
// or the section has nothing to show for that id.
ShopSection section(const char* name, QStringList ids)
{
    ShopSection s;
    s.displayName = QString::fromUtf8(name);
    for (const QString& id : ids) {
        s.items.push_back(id);
    }
    return s;
}

class ItemShopTest : public CosmeticsTest {
protected:
    ItemShopTest()
    {
        // The settings are in place before the shop is built, so it makes no difference whether it
        // reads them at construction or at the first load.
        settings.set(QStringLiteral("shopApiUrl"), url);
        settings.set(QStringLiteral("shopApiKey"), QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
        settings.set(QStringLiteral("shopShareUrl"), QStringLiteral("https://web.test/itemshop"));
        shop = std::make_unique<QELPvPSalesScript>(
            QELPvPSalesScript::Services { time, time, http, *prefs, settings, device, firebase }, *videos, cards(),
            notifications);
        shop->setPanel(&panel);
    }

    [[nodiscard]] QStringList groupTitles() const
    {
        QStringList titles;
        // The groups come as plain QObjects and the cast is unchecked, so it holds only while each
        // of them is a SalesGroupPrefabScript.
        for (QObject* g : shop->groups()) {
            titles << static_cast<SalesGroupPrefabScript*>(g)->title();
        }
        return titles;
    }
    /// Per group, the card ids joined by ",".
    [[nodiscard]] QStringList groupCards() const
    {
        QStringList out;
        for (QObject* g : shop->groups()) {
            QStringList ids;
            for (const PvPSalePrefabScript* card : static_cast<SalesGroupPrefabScript*>(g)->cards()) {
                ids << card->imgId() + (card->legoBadge() ? QStringLiteral("+lego") : QString());
            }
            // A group without cards gives an empty string instead of being left out, which keeps
            // this list in step with groupTitles().
            out << ids.join(u',');
        }
        return out;
    }

    const QString url = QStringLiteral("https://shop.test/shop/api/shop");
    Panel panel { QStringLiteral("ShopPanel"), nullptr };
    RecordingShopNotifications notifications;
    // Declared last so that it is destroyed first, while the panel and the notifications it was
    // given still exist.
    std::unique_ptr<QELPvPSalesScript> shop;
};

TEST_F(ItemShopTest, TheFirstShowingLoadsWithTheKeyAndBuildsTheSectionsInResponseOrder)
{
    ShopAnswer answer;
    answer.featured = { cosmetic("f1"), cosmetic("f2"), cosmetic("f3") };
    answer.daily = { cosmetic("d1"), cosmetic("d2") };
    // The sections come in the opposite order to the item lists and name d2 before d1, so the
    // expected order can only come from the sections. d1 is listed twice to show that the first
    // section keeps it.
    answer.sections = { section("Daily", { "d2", "d1" }), section("Featured", { "f1", "f2", "f3", "d1" }) };
    http.respond(url, answer.json());
    shop->show();
    EXPECT_TRUE(panel.isOpen());
    ASSERT_EQ(http.requests().size(), 1);
    EXPECT_EQ(http.requests()[0].method, QByteArray("GET"));
    EXPECT_EQ(http.requests()[0].url, url) << "no query";
    EXPECT_EQ(http.requests()[0].header("x-api-key"), QByteArray("0f8fad5b-d9cb-469f-a165-70867728950e"));
    EXPECT_EQ(groupTitles(), (QStringList { "Daily", "Featured" }));
    EXPECT_EQ(groupCards(), (QStringList { "d2,d1", "f1,f2,f3" })) << "an item shows in its first section only";
    EXPECT_TRUE(shop->contentVisible());
    EXPECT_EQ(shop->statusText(), QString());
    EXPECT_TRUE(shop->refreshVisible());
    EXPECT_TRUE(shop->shareVisible());
    EXPECT_EQ(shop->lastUpdateText(), QStringLiteral("Last update: 10:00"));
    EXPECT_EQ(analytics.count(QStringLiteral("ViewStore")), 1);
    EXPECT_EQ(analytics.events[0].param, QStringLiteral("type"));
    EXPECT_EQ(analytics.events[0].value.toString(), QStringLiteral("PvP"));
    EXPECT_TRUE(log.has(QStringLiteral("Getting New Values")));
    EXPECT_TRUE(log.has(QStringLiteral("WWW Complete")));
    EXPECT_TRUE(log.has(QStringLiteral("Status: 200")));
    // Five items, although the sections list six ids, because d1 counts once.
    EXPECT_TRUE(log.has(QStringLiteral("Total Count: 5")));
    EXPECT_EQ(notifications.offers, 1);
    EXPECT_EQ(detail.shopDates, QStringList { QStringLiteral("2026-12-23") });
    EXPECT_FALSE(log.has(QStringLiteral("Process SKBR Json Done.")));
    time.frames(1);
    EXPECT_TRUE(log.has(QStringLiteral("Process SKBR Json Done."))) << "one frame later";

    // The secondary panel slides in 5 seconds after the load (a frame has passed since).
    time.advance(4900);
    // One frame plus 4900 ms is still short of 5 seconds; the last 100 ms takes it past.
    EXPECT_FALSE(shop->secondaryVisible());
    time.advance(100);
    EXPECT_TRUE(shop->secondaryVisible());

    // Later showings only open the panel.
    shop->show();
    EXPECT_EQ(http.requests().size(), 1);
}

TEST_F(ItemShopTest, SectionGroupingSkipsMissingIdsAndDuplicates)
{
    struct Case {
        const char* what;
        std::vector<CosmeticsResponse> featured, daily;
        std::vector<ShopSection> sections;
        QStringList titles, cards;
    };
    // Titles and cards are compared by position. A section left without items still makes a group,
    // with a replacement title and no cards. In the last row the Lego outfit shares the name
    // "Jarl" with the outfit, so it gets no card of its own and turns into a badge on the outfit's
    // card.
    const std::vector<Case> cases = {
        { "unknown ids are skipped", { cosmetic("a") }, {}, { section("S", { "x", "a", "y" }) }, { "S" }, { "a" } },
        { "a section of unknown ids only", { cosmetic("a") }, {},
            { section("Gone", { "x" }), section("Here", { "a" }) }, { "No Sales Found for Gone", "Here" },
            { "", "a" } },
        { "an id listed twice in one section", { cosmetic("a"), cosmetic("b") }, {},
            { section("S", { "a", "a", "b" }) }, { "S" }, { "a,b" } },
        { "an item in both lists counts once", { cosmetic("a") }, { cosmetic("a"), cosmetic("b") },
            { section("One", { "a" }), section("Two", { "a", "b" }) }, { "One", "Two" }, { "a", "b" } },
        { "items no section lists are not shown", { cosmetic("a"), cosmetic("b") }, {}, { section("S", { "b" }) },
            { "S" }, { "b" } },
        { "no sections: the featured and daily lists", { cosmetic("a") }, { cosmetic("b"), cosmetic("c") }, {},
            { "Featured", "Daily" }, { "a", "b,c" } },
        { "outfit with its Lego version in one section",
            { cosmetic("o", "outfit", "epic", "Jarl"), cosmetic("l", "lego-outfit", "epic", "Jarl"),
                cosmetic("e", "emote") },
            {}, { section("S", { "o", "l", "e" }) }, { "S" }, { "o+lego,e" } },
    };
    // One shop processes all the cases in turn, so each answer must replace the groups of the one
    // before. The record of shown ids must start afresh as well: "a" is shown in the first case
    // and again in the second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShopAnswer answer;
        answer.featured = c.featured;
        answer.daily = c.daily;
        answer.sections = c.sections;
        ASSERT_TRUE(shop->ProcessjsonSKBR(answer.json()));
        EXPECT_EQ(groupTitles(), c.titles);
        EXPECT_EQ(groupCards(), c.cards);
    }
}

TEST_F(ItemShopTest, ShopCardsLoadAtOnceAndRowsOfThreeSizeTheGroup)
{
    // Both settings are off, yet only the cache setting has an effect on shop cards; automatic
    // loading stays on for them.
    prefs->setInt(QStringLiteral("AUTO_LOAD_COSM"), 0);
    prefs->setInt(QStringLiteral("USE_CACHE_COSM"), 0);
    ShopAnswer answer;
    for (int i = 0; i < 4; ++i) {
        answer.daily.push_back(cosmetic(QStringLiteral("d%1").arg(i)));
    }
    answer.sections = { section("Daily", { "d0", "d1", "d2", "d3" }) };
    ASSERT_TRUE(shop->ProcessjsonSKBR(answer.json()));
    auto* group = static_cast<SalesGroupPrefabScript*>(shop->groups().at(0));
    EXPECT_EQ(group->rows().size(), 2);
    // Four cards in rows of three make two rows, and 430 and 12 count once per row: 860 + 24 + 80
    // = 964.
    EXPECT_DOUBLE_EQ(group->height(), 2 * 430 + 2 * 12 + 80);
    EXPECT_TRUE(log.has(QStringLiteral("Height: %1").arg(2 * 430 + 2 * 12 + 80)));
    for (const PvPSalePrefabScript* card : group->cards()) {
        EXPECT_TRUE(card->isSale());
        EXPECT_TRUE(card->autoLoad()) << "whatever the auto-load setting says";
        EXPECT_FALSE(card->useCache());
    }
    // One picture request per card, made while the answer is processed and without any scrolling
    // or tap. With the cache setting off, the first is of the uncached kind.
    ASSERT_EQ(pictures.requests.size(), 4);
    EXPECT_EQ(int(pictures.requests[0].kind), int(CosmeticPictures::Kind::Uncached));
    // The group's 964 plus 84 around it gives 1048.
    EXPECT_DOUBLE_EQ(shop->contentHeight(), 20 + 40 + 24 + group->height());
}

TEST_F(ItemShopTest, RefreshesAreRefusedForTwoMinutesAfterALoad)
{
    ShopAnswer answer;
    // A section with no ids still makes one group, which is what the loop below looks for after a
    // refused refresh.
    answer.sections = { section("S", {}) };
    http.respond(url, answer.json());
    shop->refresh();
    ASSERT_EQ(http.requests().size(), 1);
    struct Step {
        qint64 advanceMs;
        bool fetches;
    };
    // The times add up from the first load: 0, 119,000 and 119,999 ms are refused and exactly
    // 120,000 ms is allowed. The refusals therefore do not restart the wait, but the second load
    // does, so 60 seconds after it a refresh is refused again.
    const Step steps[] = { { 0, false }, { 119'000, false }, { 999, false }, { 1, true }, { 60'000, false } };
    for (const Step& s : steps) {
        time.advance(s.advanceMs);
        const int before = int(http.requests().size());
        shop->refresh();
        EXPECT_EQ(int(http.requests().size()) - before, s.fetches ? 1 : 0) << s.advanceMs;
        if (!s.fetches) {
            EXPECT_EQ(shop->statusText(), QStringLiteral("Please wait at least 2 minutes"));
            EXPECT_EQ(shop->groups().size(), 1) << "the shown shop stays";
        }
    }
    // One event for the first load and one for the allowed refresh; refused refreshes are not
    // counted.
    EXPECT_EQ(analytics.count(QStringLiteral("ViewStore")), 2);
}

TEST_F(ItemShopTest, FailuresSayWhatHappenedAndLeaveNoGroups)
{
    struct Case {
        const char* what;
        std::function<void()> script;
        QString status;
        int skbrFailed;
    };
    ShopAnswer refused;
    // The refusal is told by the status inside the JSON body, which the shop has to read before it
    // can report it.
    refused.status = 401;
    // The failure event is expected only when the answer was readable and carried a bad status,
    // not for transport errors or unreadable bodies. Of the 400 characters in the failed body, 150
    // are shown. A provider's reason is trimmed and put after the status, and an array is
    // unreadable even with a good status inside.
    const std::vector<Case> cases = {
        { "transport error", [&] { http.fail(url, QStringLiteral("Host not found"), QByteArray(400, 'x')); },
            QStringLiteral("ERROR: Host not found | ") + QString(150, QLatin1Char('x')), 0 },
        { "wrong key", [&] { http.respond(url, refused.json()); },
            QStringLiteral("ERROR: The item shop answered with status 401."), 1 },
        { "wrong key with the provider's reason",
            [&] { http.respond(url, R"({"status": 401, "error": " Invalid API key. "})"); },
            QStringLiteral("ERROR: The item shop answered with status 401. Invalid API key."), 1 },
        { "not JSON", [&] { http.respond(url, "<html>busy</html>"); },
            QStringLiteral("ERROR: The item shop sent an answer that could not be read."), 0 },
        { "a list that is not one", [&] { http.respond(url, R"([{"status": 200}])"); },
            QStringLiteral("ERROR: The item shop sent an answer that could not be read."), 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one shop and one event list, so the list is emptied to make the count
        // below belong to this case alone.
        analytics.events.clear();
        c.script();
        // Puts each case well past the two-minute wait, so a refusal cannot be mistaken for the
        // result under test.
        time.advance(3 * 60 * 1000);
        shop->refresh();
        EXPECT_EQ(shop->statusText(), c.status);
        EXPECT_TRUE(shop->statusIsError());
        EXPECT_TRUE(shop->groups().isEmpty());
        EXPECT_FALSE(shop->contentVisible());
        EXPECT_TRUE(shop->refreshVisible());
        EXPECT_FALSE(shop->shareVisible());
        // Counted before the retry further down, which may add an event of its own.
        EXPECT_EQ(analytics.count(QStringLiteral("SKBR Failed")), c.skbrFailed);
        EXPECT_EQ(shop->lastUpdateText(), QString());
        // No time passes before this second refresh, so it would be refused if a failed load
        // started the wait.
        shop->refresh();
        EXPECT_NE(shop->statusText(), QStringLiteral("Please wait at least 2 minutes")) << "a failure allows a retry";
    }
    // The notifications dialog is offered after a good load only; none of these cases reached one.
    EXPECT_EQ(notifications.offers, 0);
}

TEST_F(ItemShopTest, AHangingShopShowsItIsWorkingAndAnOldAnswerNeverMixesIn)
{
    ShopAnswer first;
    first.featured = { cosmetic("old") };
    first.sections = { section("Old", { "old" }) };
    http.hang(url);
    shop->refresh();
    EXPECT_TRUE(shop->busy());
    EXPECT_FALSE(shop->refreshVisible());
    EXPECT_EQ(shop->statusText(), QStringLiteral("Refreshing sales data..."));

    // Still hanging after the guard: a second refresh supersedes the first.
    time.advance(3 * 60 * 1000);
    // The first request is still open here, so two are now waiting and the shop has to remember
    // which of them is current.
    shop->refresh();
    ShopAnswer second;
    second.featured = { cosmetic("new") };
    second.sections = { section("New", { "new" }) };
    // Answers the older request with a perfectly good shop. It must change nothing: no groups
    // appear, and the shop stays busy because the newer request is still open.
    ASSERT_TRUE(http.release(url, HttpResponse { first.json(), {}, 200 }));
    EXPECT_TRUE(shop->groups().isEmpty()) << "the superseded answer is dropped";
    EXPECT_TRUE(shop->busy());
    ASSERT_TRUE(http.release(url, HttpResponse { second.json(), {}, 200 }));
    EXPECT_EQ(groupTitles(), QStringList { "New" });
    EXPECT_FALSE(shop->busy());
}

TEST_F(ItemShopTest, TheOverrideAddressReplacesTheWholeAddressAndStillGetsTheKey)
{
    // Set after the shop was built, so the address has to be looked up when the refresh runs. It
    // is used whole, with its own query.
    prefs->setString(QStringLiteral("BR_SHOP_OVERRIDE_URL"), QStringLiteral("https://other.test/v2/shop?lang=en"));
    http.respond(QStringLiteral("https://other.test/v2/shop"), ShopAnswer {}.json());
    shop->refresh();
    ASSERT_EQ(http.requests().size(), 1);
    EXPECT_EQ(http.requests()[0].url, QStringLiteral("https://other.test/v2/shop?lang=en"));
    EXPECT_FALSE(http.requests()[0].header("x-api-key").isEmpty());
}

TEST_F(ItemShopTest, SharingLinksTheWebShopWhereTheSystemAllowsIt)
{
    // Sharing needs no loaded shop, since the link comes from the settings and not from an answer.
    shop->ShareShop();
    ASSERT_EQ(device.shares.size(), 1);
    EXPECT_EQ(device.shares[0].url, QStringLiteral("https://web.test/itemshop"));
    EXPECT_EQ(device.shares[0].subject, QStringLiteral("Check out the Skarveld Item Shop!"));
    EXPECT_EQ(analytics.count(QStringLiteral("ShareShop")), 1);

    device.os = QStringLiteral("Android OS 8.0.0 / API-26 (OPR6)");
    ShopAnswer answer;
    answer.sections = { section("S", {}) };
    // The share button is also hidden after a failed load, so a good answer is processed first;
    // that leaves the system version as the reason for hiding it.
    ASSERT_TRUE(shop->ProcessjsonSKBR(answer.json()));
    EXPECT_FALSE(shop->shareVisible());
}

TEST_F(ItemShopTest, TheBellGoesToTheNotificationsPanel)
{
    shop->toggleNotifications();
    EXPECT_EQ(notifications.toggles, 1);
    // The shop reports the state held by the notifications object, where one toggle means
    // subscribed.
    EXPECT_TRUE(shop->shopSubscribed());
}

} // namespace
