/*
 * Drives the cosmetics search against a small catalogue and checks which items it finds and what
 * it shows for them. The fixture loads the catalogue into the list, and the search reads it from
 * there. Text goes in through Search() or OnInputValueChanged(), and ShowResult() hands the last
 * matches back to the list's panel. One search object serves a whole test, so a query runs with
 * the matches of the one before still in place, and the last test compares that against a plain
 * scan.
 */
#include "app/Panel.h"
#include "pvp/cosmetics/CosmeticsListScript.h"
#include "pvp/cosmetics/CosmeticsSearchScript.h"
#include "unit/cosmetics/CosmeticsFixture.h"

#include <random>

using namespace lantern;
using namespace lantern::test;

namespace {

class CosmeticsSearchTest : public CosmeticsTest {
protected:
    CosmeticsSearchTest()
        : panel(QStringLiteral("CosmeticsPanel"), nullptr)
        , list(*prefs, settings, device, *videos, cards())
        , search(list, cards(), *videos)
    {
        list.setPanels(&panel, nullptr);
        CosmeticsData d;
        const auto add = [&](const char* id, const char* name, const char* description, const char* price) {
            CosmeticsResponse item = cosmetic(QString::fromUtf8(id));
            item.name = QString::fromUtf8(name);
            item.description = QString::fromUtf8(description);
            item.price = QString::fromUtf8(price);
            d.cosmetics.push_back(item);
        };
        // The letters "ab" sit in the name of 1, the name of 2 and the price of 3, so one query
        // covers two of the searched fields. Item 5 is in capitals with an accent to test case
        // folding beyond ASCII.
        add("1", "Abyssal Jarl", "Rules the deep", "2,000");
        add("2", "Crab Walk", "A sideways dance", "500");
        add("3", "Lantern", "Lights the way", "Battle Pass AB");
        add("4", "Fjord", "false", "800");
        add("5", "ÉCLAT", "Shines", "1,200");
        // The catalogue arrives after the search was built on the list, so the search has to pick
        // it up later than its own construction.
        list.setMajorData(d);
    }
    [[nodiscard]] QStringList found() const
    {
        QStringList ids;
        for (const auto& item : search.resultItems()) {
            ids << item.id;
        }
        return ids;
    }
    // Declaration order matters: the search is built on the list and the list is given the panel,
    // so each must be built before, and destroyed after, its user.
    Panel panel;
    CosmeticsListScript list;
    CosmeticsSearchScript search;
};

TEST_F(CosmeticsSearchTest, MatchesNamesDescriptionsAndPricesInAnyCase)
{
    struct Case {
        const char* typed;
        QStringList ids;
        const char* status;
        bool button;
    };
    // The length rule counts trimmed characters, so " A " is one character and too short. The \x1f
    // row would match item 1 if name and description were joined by that character, since "Jarl"
    // is followed by "Rules".
    const Case cases[] = {
        { " A ", {}, "Search for at least 2 characters.", false },
        { "", {}, "Search for at least 2 characters.", false },
        { "ab", { "1", "2", "3" }, "Found 3 matches, tap to view.", true }, // name, description, price
        { "AB", { "1", "2", "3" }, "Found 3 matches, tap to view.", true },
        { "  deep ", { "1" }, "Found 1 matches, tap to view.", true },
        { "2,0", { "1" }, "Found 1 matches, tap to view.", true },
        { "éc", { "5" }, "Found 1 matches, tap to view.", true },
        { "fals", {}, "No results", false }, // "false" stands for no description
        { "zz", {}, "No results", false }, { "jarl\x1fr", {}, "No results", false }, // no match across two texts
    };
    // The order of the rows counts too: "éc" finds item 5, which was not among the matches of
    // "2,0" before it, so a new query must go back to the whole catalogue.
    for (const Case& c : cases) {
        search.Search(QString::fromUtf8(c.typed));
        EXPECT_EQ(found(), c.ids) << c.typed;
        EXPECT_EQ(search.statusText(), QString::fromUtf8(c.status)) << c.typed;
        EXPECT_EQ(search.buttonVisible(), c.button) << c.typed;
    }
}

TEST_F(CosmeticsSearchTest, TheViewButtonListsTheMatchesInTheCatalogue)
{
    search.Search(QStringLiteral("ab"));
    search.ShowResult();
    EXPECT_TRUE(panel.isOpen());
    EXPECT_EQ(list.title(), QStringLiteral("Search Results"));
    EXPECT_EQ(list.grid().count(), 3);

    // ShowResult() left the panel open, so it is closed first; otherwise the last check could not
    // tell whether the empty result opened it.
    panel.close();
    search.Search(QStringLiteral("zz"));
    search.ShowResult();
    EXPECT_FALSE(panel.isOpen()) << "nothing to show";
}

TEST_F(CosmeticsSearchTest, TypingFillsTheLiveGridAndFollowsANewCatalogue)
{
    search.OnInputValueChanged(QStringLiteral("l"));
    EXPECT_EQ(search.liveGrid().count(), 0);
    search.OnInputValueChanged(QStringLiteral("la"));
    EXPECT_EQ(search.liveGrid().count(), 2); // Lantern, Éclat
    search.OnInputValueChanged(QStringLiteral("lan"));
    EXPECT_EQ(search.liveGrid().count(), 1);
    EXPECT_EQ(search.liveGrid().itemAt(0).id, QStringLiteral("3"));

    CosmeticsData minor;
    CosmeticsResponse extra = cosmetic(QStringLiteral("6"));
    extra.name = QStringLiteral("Lance");
    minor.cosmetics.push_back(extra);
    list.setMinorData(minor);
    // The same text is entered again on purpose: the earlier matches for "lan" held only item 3,
    // and reusing them would miss item 6 from the new data.
    search.OnInputValueChanged(QStringLiteral("lan"));
    EXPECT_EQ(found(), (QStringList { "3", "6" }));
    EXPECT_EQ(search.text(), QStringLiteral("lan"));
}

TEST_F(CosmeticsSearchTest, NarrowingFromTheLastMatchesGivesTheRulesAnswer)
{
    // Random typing, backspacing and pasting over a catalogue of short names.
    CosmeticsData d;
    // The fixed seed repeats the same catalogue and typing in each run, so a failure can be
    // reproduced.
    std::mt19937 random(5);
    const QString letters = QStringLiteral("abcAB ");
    for (int i = 0; i < 300; ++i) {
        CosmeticsResponse item = cosmetic(QString::number(i));
        for (QString* text : { &item.name, &item.description, &item.price }) {
            text->clear();
            for (int k = 0; k < 6; ++k) {
                *text += letters[int(random() % letters.size())];
            }
        }
        d.cosmetics.push_back(item);
    }
    list.setMajorData(d);
    QString typed;
    for (int step = 0; step < 400; ++step) {
        const int action = int(random() % 4);
        if (action == 0 && !typed.isEmpty()) {
            typed.chop(1);
        } else if (action == 1) {
            // Pastes two letters over the whole text: "ab", "bc" or "cA". This jump is not an
            // extension of the old query, so its matches may lie outside the last ones.
            typed = letters.mid(int(random() % 3), 2);
        } else {
            typed += letters[int(random() % letters.size())];
        }
        search.Search(typed);
        const QString q = typed.toLower().trimmed();
        std::vector<int> expected;
        if (q.size() >= 2) {
            for (int i = 0; i < int(d.cosmetics.size()); ++i) {
                // The expected list applies the matching rule to each item from scratch. This
                // proves only that the search agrees with matches(); the rule itself is checked by
                // the first test.
                if (CosmeticsSearchIndex::matches(d.cosmetics[size_t(i)], q)) {
                    expected.push_back(i);
                }
            }
        }
        ASSERT_EQ(search.results(), expected) << typed.toStdString();
    }
}

} // namespace
