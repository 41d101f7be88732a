// The PvE profile search: rows and their icons, the panel's size, failures, its own favourites,
// and the research alarm entry.
#include "platform/PrefStore.h"
#include "pvp/stats/QELPvESearchScript.h"
#include "pvp/stats/QELPvPSearchScript.h"
#include "unit/stats/StatsFixture.h"

using namespace lantern;
using lantern::test::kProfileUrl;

namespace {

// The name in the answer is set apart from the name typed, so a test can tell which of the two
// ends up on screen.
QByteArray profile(const char* name, const nlohmann::json& rows)
{
    return QByteArray::fromStdString(nlohmann::json { { "displayName", name }, { "stats", rows } }.dump());
}

// Row i has the value i * 10, written as a string because a number there makes the row unreadable.
// The empty icon keeps icon lookups out of tests that only count rows.
nlohmann::json rows(int n)
{
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < n; ++i) {
        list.push_back({ { "name", "Row " + std::to_string(i) }, { "value", std::to_string(i * 10) }, { "icon", "" } });
    }
    return list;
}

class PvESearchTest : public lantern::test::StatsTest {
protected:
    PvESearchTest() { pve = makeSearch(); }

    // Can be called again within a test: the new search shares prefs with the one before it, which
    // stands in for a restart of the program.
    std::unique_ptr<QELPvESearchScript> makeSearch()
    {
        // Icons resolve to a recognisable source so the test sees which paths were looked up.
        auto made = std::make_unique<QELPvESearchScript>(
            *client, *prefs, time, gateway(), dialog(), [this](const QString& path) {
                // Records the path before answering, so the tests can check which lookups took
                // place and not just what the row shows.
                looked << path;
                return QStringLiteral("icon:") + path;
            });
        made->start();
        return made;
    }

    // searchProfile() takes the name from the input text, so the text has to be set first.
    void searchFor(const QString& name)
    {
        pve->setInputText(name);
        pve->searchProfile();
    }

    // Declared before pve, so the list is there when the constructor body builds the search and is
    // destroyed after it. The icon lambda inside the search writes to it.
    QStringList looked;
    std::unique_ptr<QELPvESearchScript> pve;
};

// The rows cover a plain icon name, a name of one character, a name with path parts and a row with
// no icon at all. The value with markup must come through unchanged, as the row holds it as
// received.
TEST_F(PvESearchTest, ListsTheRowsWithTheirShippedIcons)
{
    http.respond(kProfileUrl,
        profile("Builder Bob",
            { { { "name", "Power Level" }, { "value", "131" }, { "icon", "PowerIcon" } },
                { { "name", "Collection Book" }, { "value", "512" }, { "icon", "X" } },
                { { "name", "Sneaky" }, { "value", "1" }, { "icon", "../Heroes/Hero-Ninja" } },
                { { "name", "Gold" }, { "value", "<b>9,000</b>" } } }));
    searchFor(QStringLiteral("builder bob"));

    // The name comes from the answer, "Builder Bob", and not from the lower-case text that was
    // typed.
    EXPECT_EQ(pve->statusText(), QStringLiteral("Profile Loaded: Builder Bob"));
    EXPECT_EQ(analytics.count(QStringLiteral("ProfileSearch")), 1);
    EXPECT_EQ(analytics.events.front().value.toString(), QStringLiteral("PvE"));
    ASSERT_EQ(pve->rows().count(), 4);
    EXPECT_EQ(pve->row(0)->iconSource(), QStringLiteral("icon:Images/Shared/PowerIcon"));
    EXPECT_FALSE(pve->row(1)->hasIcon()); // a single character names no icon
    EXPECT_FALSE(pve->row(2)->hasIcon()); // not a plain file name: never looked up
    EXPECT_EQ(pve->row(3)->value(), QStringLiteral("<b>9,000</b>"));
    // Compares the whole list, so a lookup for "X" or for the row without an icon would fail here
    // as well.
    EXPECT_EQ(looked, QStringList { QStringLiteral("Images/Shared/PowerIcon") });
    EXPECT_TRUE(log.contains(QStringLiteral("Refused icon name: ../Heroes/Hero-Ninja")));
    EXPECT_TRUE(log.has(QStringLiteral("PvE-Rows: 4")));
    EXPECT_TRUE(pve->profileVisible());
    EXPECT_TRUE(pve->addVisible());
}

// Uses the shipped resolver in place of the fixture's lambda. The same row is loaded twice, so the
// second load must also replace the source left by the first.
TEST(StWStatsRow, ShippedIconsResolveAndMissingOnesShowThePlaceholder)
{
    StWStatsRowPrefab row(&StWStatsRowPrefab::shippedIcon);
    row.loadInfo(QStringLiteral("Gold"), QStringLiteral("12"), QStringLiteral("Gold"));
    EXPECT_EQ(row.iconSource(), QStringLiteral("qrc:/Images/Shared/Gold.png"));
    row.loadInfo(QStringLiteral("Nothing"), QStringLiteral("0"), QStringLiteral("NoSuchIconAnywhere"));
    EXPECT_TRUE(row.hasIcon());
    // Names the path that must not appear and leaves the placeholder's own path open, so the
    // placeholder can be changed freely.
    EXPECT_NE(row.iconSource(), QStringLiteral("qrc:/Images/Shared/NoSuchIconAnywhere.png"));
}

struct SizeCase {
    int rows;
    int height;
};

// Takes the parameter through WithParamInterface because PvESearchTest already derives from
// testing::Test, and TestWithParam would bring in a second copy of that base.
class PvEPanelSizeTest : public PvESearchTest, public ::testing::WithParamInterface<SizeCase> { };

// The height is 90 for each row plus 100: 10 rows give 10 * 90 + 100 = 1000, and an empty profile
// still gives 100. The width does not depend on the rows.
TEST_P(PvEPanelSizeTest, PanelIsNinetyUnitsARowPlusPadding)
{
    http.respond(kProfileUrl, profile("Sized", rows(GetParam().rows)));
    searchFor(QStringLiteral("Sized"));
    EXPECT_EQ(pve->panelHeight(), GetParam().height);
    EXPECT_EQ(pve->panelWidth(), 1010);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PvEPanelSizeTest, ::testing::Values(SizeCase { 10, 1000 }, SizeCase { 0, 100 }, SizeCase { 1, 190 }));

TEST_F(PvESearchTest, UnknownPlayersAndFailuresSayWhatHappened)
{
    http.respond(kProfileUrl, R"({"displayName": "", "stats": []})");
    searchFor(QStringLiteral("Nobody"));
    EXPECT_EQ(pve->statusText(), QStringLiteral("No Profile found..."));
    EXPECT_TRUE(pve->profileHintVisible());
    EXPECT_TRUE(pve->searchVisible());

    // A missing displayName must count as an unknown player just as an empty one does, and not as
    // a decoding error.
    http.respond(kProfileUrl, R"({"stats": []})");
    searchFor(QStringLiteral("Nobody"));
    EXPECT_EQ(pve->statusText(), QStringLiteral("No Profile found..."));

    // From here the failures differ in kind from an unknown player: the error hint replaces the
    // profile hint, while the search button comes back in both cases.
    http.fail(kProfileUrl, QStringLiteral("Network down"));
    searchFor(QStringLiteral("Nobody"));
    EXPECT_EQ(pve->statusText(), QStringLiteral("Error response. Try again later."));
    EXPECT_TRUE(pve->errorHintVisible());
    EXPECT_FALSE(pve->profileHintVisible());
    EXPECT_TRUE(pve->searchVisible());

    // An unreadable body gives the same text as a transport failure, so the user is not shown
    // parser details.
    http.respond(kProfileUrl, "]]");
    searchFor(QStringLiteral("Nobody"));
    EXPECT_EQ(pve->statusText(), QStringLiteral("Error response. Try again later."));

    // The unreadable answer is still in force, so this status can only come from the check of the
    // input.
    searchFor(QString());
    EXPECT_EQ(pve->statusText(), QStringLiteral("Input Field Empty..."));
}

// The second row carries the number 2 where a string is expected. The row read before it stays,
// and neither "Bad" nor "Later" is added.
TEST_F(PvESearchTest, ABadRowKeepsTheRowsBeforeItAndSaysSo)
{
    http.respond(kProfileUrl,
        profile("Half",
            { { { "name", "Good" }, { "value", "1" } }, { { "name", "Bad" }, { "value", 2 } },
                { { "name", "Later" } } }));
    searchFor(QStringLiteral("Half"));

    EXPECT_EQ(pve->statusText(), QStringLiteral("Error processing data(fields may be incorrect), please report."));
    ASSERT_EQ(pve->rows().count(), 1);
    EXPECT_EQ(pve->row(0)->title(), QStringLiteral("Good"));
    EXPECT_TRUE(log.contains(QStringLiteral("Exception: ")));
    // The height follows the rows actually kept: 1 * 90 + 100 = 190, not the three that were sent.
    EXPECT_EQ(pve->panelHeight(), 190);
}

// The older answer has five rows and the newer two, so the row count shows which one was applied.
// While the newer request is out the list stays empty and the search stays busy.
TEST_F(PvESearchTest, ALateAnswerForAnOlderSearchIsDropped)
{
    http.hang(kProfileUrl);
    searchFor(QStringLiteral("Old"));
    searchFor(QStringLiteral("New"));
    http.release(kProfileUrl, { profile("Old", rows(5)), {}, 200 }); // the older request
    EXPECT_TRUE(pve->busy());
    EXPECT_EQ(pve->rows().count(), 0);
    http.release(kProfileUrl, { profile("New", rows(2)), {}, 200 });
    EXPECT_EQ(pve->lastSearch(), QStringLiteral("New"));
    EXPECT_EQ(pve->rows().count(), 2);
}

TEST_F(PvESearchTest, FavouritesAreSeparateFromThePvPOnes)
{
    http.respond(kProfileUrl, profile("Stw Hero", rows(1)));
    searchFor(QStringLiteral("stw hero"));
    pve->addFavorite();
    EXPECT_EQ(pve->statusText(), QStringLiteral("Favorite Added..."));
    // The stored name is the spelling from the answer, not the text typed.
    EXPECT_EQ(prefs->getString(QStringLiteral("PVE_FAV_JSON_DATA")), QStringLiteral(R"({"favorites":["Stw Hero"]})"));

    // Runs on the same prefs, so a shared storage key would make "Stw Hero" turn up in this list.
    QELPvPSearchScript pvp(*client, *prefs, time, time, device, gateway(), dialog());
    pvp.start();
    EXPECT_EQ(pvp.favorites().options(), QStringList { QStringLiteral("- Favorites -") });

    // A fresh search knows the favourite only through prefs, which proves that it was stored and
    // not just kept in memory.
    pve = makeSearch();
    EXPECT_EQ(
        pve->favorites().options(), (QStringList { QStringLiteral("- Favorites -"), QStringLiteral("Stw Hero") }));
    // The placeholder takes index 0, so the first stored name is at 1.
    pve->favoriteChanged(1);
    EXPECT_TRUE(pve->removeVisible());
    pve->removeFavorite();
    EXPECT_EQ(pve->statusText(), QStringLiteral("Favorite Removed..."));
    EXPECT_TRUE(pve->favoriteNames().load().isEmpty());
}

// The row is found although its name is in lower case and ends with a space. Its value is trimmed
// but stays text, so " 1,042 " becomes "1,042" with the comma kept, and the opener receives that
// same string.
TEST_F(PvESearchTest, OpensTheResearchAlarmWithTheUncollectedPoints)
{
    QStringList opened;
    pve->setResearchAlarmOpener([&](const QString& uncollected) { opened << uncollected; });
    http.respond(kProfileUrl,
        profile("Researcher",
            { { { "name", "Power Level" }, { "value", "99" } },
                { { "name", "uncollected research " }, { "value", " 1,042 " } } }));
    searchFor(QStringLiteral("Researcher"));
    EXPECT_EQ(pve->uncollectedResearch(), QStringLiteral("1,042"));
    pve->openResearchAlarm();
    EXPECT_EQ(opened, QStringList { QStringLiteral("1,042") });
}

TEST_F(PvESearchTest, HelpOpensTheSharedDialog)
{
    pve->help();
    EXPECT_EQ(dialog().title(), QStringLiteral("PvE Profile Search Help"));
}

} // namespace
