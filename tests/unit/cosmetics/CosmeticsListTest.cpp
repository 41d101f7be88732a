/*
 * Drives the cosmetics catalogue through its list script and checks what a view would show:
 * titles, type filters, rarity counts, rows of cards and badges. Tests load data with major() or
 * setUpcomingData(), call a Show method to choose a category, and then read the grid, the chooser
 * or the upcoming rows. The catalogue goes through a recycling list in which a few row views serve
 * many rows, while upcoming items get rows of their own in a second panel. Data has to be set
 * before the Show call whose result is checked.
 */
#include "app/Panel.h"
#include "app/widgets/ListManager.h"
#include "pvp/cosmetics/CosmeticsCardRow.h"
#include "pvp/cosmetics/CosmeticsListScript.h"
#include "pvp/cosmetics/RarityButtonScript.h"
#include "unit/cosmetics/CosmeticsFixture.h"

using namespace lantern;
using namespace lantern::test;

namespace {

/// The catalogue on a small major set, with the chooser built from a few colours and a window
/// that fits two rows of cards.
class CosmeticsListTest : public CosmeticsTest {
protected:
    // The panels and the chooser's rarities are set up here because the tests go straight to the
    // Show methods. The order of the rarities given to Init is also the order in which their
    // buttons are listed.
    CosmeticsListTest()
        : panel(QStringLiteral("CosmeticsPanel"), nullptr)
        , upcomingPanel(QStringLiteral("UpcomingPanel"), nullptr)
        , list(*prefs, settings, device, *videos, cards())
    {
        list.setPanels(&panel, &upcomingPanel);
        list.chooser().Init({ { QStringLiteral("common"), QStringLiteral("#8c9499") },
            { QStringLiteral("rare"), QStringLiteral("#2f8fe0") },
            { QStringLiteral("epic"), QStringLiteral("#9a42d6") },
            { QStringLiteral("legendary"), QStringLiteral("#e58a2b") },
            { QStringLiteral("star_wars"), QStringLiteral("#2a2a2a") } });
        // Exactly two rows, spacing included; the expected number of row views in the recycling
        // test rests on this height.
        list.grid().list().setMaskHeight(2 * (CosmeticsCardRow::kHeight + CosmeticsGrid::kRowSpacing));
    }

    void major(std::vector<CosmeticsResponse> items)
    {
        CosmeticsData d;
        d.version = 1;
        d.cosmetics = std::move(items);
        list.setMajorData(std::move(d));
    }
    [[nodiscard]] QStringList listedIds() const
    {
        QStringList ids;
        // grid() cannot be called on a const list, so the cast lets this reading helper stay
        // const.
        for (const CosmeticsResponse& item : const_cast<CosmeticsListTest*>(this)->list.grid().items()) {
            ids << item.id;
        }
        return ids;
    }

    // Both panels are declared ahead of the list that points to them, so they are built first and
    // destroyed last.
    Panel panel;
    Panel upcomingPanel;
    CosmeticsListScript list;
};

TEST_F(CosmeticsListTest, EveryCategoryHasItsTitleTypesAndDefaultRarity)
{
    struct Case {
        // A pointer to the category's Show method, so one loop can run all of them on the same
        // list. Each call must therefore replace what the previous category left behind.
        void (CosmeticsListScript::*op)();
        const char* title;
        QStringList types;
        const char* rarity;
    };
    const std::vector<Case> cases = {
        { &CosmeticsListScript::ShowOutfits, "Outfits", { "outfit" }, "legendary" },
        { &CosmeticsListScript::ShowBackpacks, "Back Blings", { "backpack", "pet" }, "epic" },
        { &CosmeticsListScript::ShowPets, "Pets", { "pet" }, "epic" },
        { &CosmeticsListScript::ShowGliders, "Gliders", { "glider", "umbrella" }, "legendary" },
        { &CosmeticsListScript::ShowPickaxes, "Pickaxes", { "pickaxe" }, "epic" },
        { &CosmeticsListScript::ShowEmotes, "Emotes", { "emote" }, "epic" },
        { &CosmeticsListScript::ShowEmoji, "Emojis", { "emoji" }, "uncommon" },
        { &CosmeticsListScript::ShowSprays, "Sprays", { "spray" }, "uncommon" },
        { &CosmeticsListScript::ShowToys, "Toys", { "toy" }, "epic" },
        { &CosmeticsListScript::ShowWraps, "Wraps", { "wrap" }, "rare" },
        { &CosmeticsListScript::ShowSkydives, "Skydives", { "skydive" }, "rare" },
        { &CosmeticsListScript::ShowLoadingScreens, "Loading Screens", { "loading" }, "uncommon" },
        { &CosmeticsListScript::ShowMusic, "Music", { "music" }, "rare" },
        { &CosmeticsListScript::ShowBundles, "Bundles", { "bundle" }, "epic" },
        { &CosmeticsListScript::ShowLegoOutfits, "Lego Outfits", { "lego-outfit" }, "epic" },
        { &CosmeticsListScript::ShowFestival, "Festival",
            { "drums", "guitar", "microphone", "bass", "aura", "jam-tracks", "keytar" }, "uncommon" },
        { &CosmeticsListScript::ShowRacing, "Rocket Racing", { "car-body", "car-decal", "car-wheels" }, "rare" },
    };
    // Makes a category added to the table without a case here fail the test.
    ASSERT_EQ(cases.size(), CosmeticsListScript::categoryTable().size());
    for (const Case& c : cases) {
        (list.*c.op)();
        EXPECT_EQ(list.titleStr(), QString::fromUtf8(c.title));
        EXPECT_EQ(list.typeFilter(), c.types) << c.title;
        EXPECT_EQ(list.chooser().currentRarity(), QString::fromUtf8(c.rarity)) << c.title;
        EXPECT_TRUE(list.rarityBarVisible());
        // The list starts lower while the rarity bar is shown; search results, which have no bar,
        // start at 140.
        EXPECT_DOUBLE_EQ(list.listTop(), 280);
    }
    EXPECT_TRUE(panel.isOpen());
}

TEST_F(CosmeticsListTest, ARarityListsItsItemsOfTheCategoryInCatalogueOrder)
{
    // Of these six, o1 has the wrong type, g2 differs in the case of its rarity and g3 is epic,
    // which leaves g1, u1 and g4. The umbrella counts because gliders cover both types.
    major({ cosmetic("g1", "glider", "legendary"), cosmetic("o1", "outfit", "legendary"),
        cosmetic("u1", "umbrella", "legendary"), cosmetic("g2", "glider", "Legendary"),
        cosmetic("g3", "glider", "epic"), cosmetic("g4", "glider", "legendary") });
    list.ShowGliders();
    EXPECT_EQ(list.title(), QStringLiteral("Legendary Gliders"));
    EXPECT_EQ(listedIds(), (QStringList { "g1", "u1", "g4" })) << "rarity matches exactly, case and all";
    EXPECT_TRUE(log.has(QStringLiteral("Filtered items for legendary : 3")));

    // The rarity's name becomes words in the title, star_wars turning into "Star Wars". No glider
    // has this rarity, so the list empties but the title still changes.
    list.rarityClicked(QStringLiteral("star_wars"));
    EXPECT_EQ(list.title(), QStringLiteral("Star Wars Gliders"));
    EXPECT_TRUE(listedIds().isEmpty());

    // Pets are in both back blings and pets.
    major({ cosmetic("p", "pet", "epic"), cosmetic("b", "backpack", "epic") });
    list.ShowBackpacks();
    EXPECT_EQ(listedIds(), (QStringList { "p", "b" }));
    list.ShowPets();
    EXPECT_EQ(listedIds(), QStringList { "p" });
}

TEST_F(CosmeticsListTest, TheChooserCountsTheCategorysRaritiesTwoButtonsToARow)
{
    // Eight of the nine are outfits; the pickaxe h must not raise the common count to 2. "frozen"
    // has no button, so d and i are left out of the chooser.
    major({ cosmetic("a", "outfit", "epic"), cosmetic("b", "outfit", "rare"), cosmetic("c", "outfit", "epic"),
        cosmetic("d", "outfit", "frozen"), cosmetic("e", "outfit", "legendary"), cosmetic("f", "outfit", "common"),
        cosmetic("g", "outfit", "star_wars"), cosmetic("h", "pickaxe", "common"), cosmetic("i", "outfit", "frozen") });
    list.ShowOutfits();
    auto& chooser = list.chooser();
    // Counted in the order each rarity first appears; shown in the order the buttons were made.
    EXPECT_EQ(chooser.shownCount(), 5);
    EXPECT_EQ(chooser.shownLabels(),
        (QStringList { "Common (1)", "Rare (1)", "Epic (2)", "Legendary (1)", "Star Wars (1)" }));
    // Five buttons at two to a row need three rows: 3 * 110 plus the fixed 100 is 430.
    EXPECT_DOUBLE_EQ(chooser.height(), 3 * 110 + 100);
    // Two items are frozen, but the unknown rarity is logged once, not once for each item.
    EXPECT_EQ(log.countOf(QStringLiteral("eeh? frozen")), 1);
    EXPECT_EQ(chooser.button(QStringLiteral("epic"))->color(), QColor(QStringLiteral("#9a42d6")));

    // The catalogue has no toys, so no button is shown and just the fixed 100 of the height
    // remains.
    list.ShowToys();
    EXPECT_EQ(chooser.shownCount(), 0);
    EXPECT_DOUBLE_EQ(chooser.height(), 100);
    EXPECT_TRUE(listedIds().isEmpty()) << "Epic Toys: an empty list under its title";
    EXPECT_EQ(list.title(), QStringLiteral("Epic Toys"));

    list.ShowOutfits();
    chooser.setExpanded(true);
    // Goes through the button's own click handler instead of rarityClicked(), so the link from
    // button to chooser to list is tested too.
    static_cast<RarityButtonScript*>(chooser.button(QStringLiteral("rare")))->Clicked();
    EXPECT_FALSE(chooser.expanded()) << "picking collapses the chooser";
    EXPECT_EQ(chooser.currentLabel(), QStringLiteral("Rare"));
    EXPECT_EQ(listedIds(), QStringList { "b" });
}

TEST_F(CosmeticsListTest, CardsFillRowsOfThreeInTheRecyclingListWithTheirVideoBadges)
{
    std::vector<CosmeticsResponse> items;
    for (int i = 0; i < 20; ++i) {
        items.push_back(cosmetic(QStringLiteral("o%1").arg(i), "outfit", "epic"));
    }
    // Index 4 is the second card of the second row, as 4 = 1 * 3 + 1. The video is stored under
    // "ogull", so the badge also shows that the lookup ignores this difference in case.
    items[4].name = QStringLiteral("Ogull");
    major(items);
    videos->SetData({ { QStringLiteral("ogull"), QStringLiteral("v") } }, QStringLiteral("outfit"));
    list.ShowOutfits();
    // ShowOutfits starts on legendary, which none of these items have, so epic must be picked
    // before there are rows to look at.
    list.rarityClicked(QStringLiteral("epic"));

    ListManager& rows = list.grid().list();
    EXPECT_EQ(rows.numRows(), 7) << "20 cards in rows of 3";
    EXPECT_EQ(rows.numItems(), 4) << "2 rows fit the window, plus the buffer";
    // Four row views of three cards each; cards are made for the views, not for the 20 items.
    EXPECT_EQ(list.grid().cardsCreated(), 12);
    auto* second = static_cast<CosmeticsCardRow*>(rows.viewAt(1));
    EXPECT_EQ(second->card(0)->title(), QStringLiteral("o3"));
    EXPECT_EQ(second->card(1)->title(), QStringLiteral("Ogull"));
    EXPECT_TRUE(second->card(1)->videoBadge());
    EXPECT_FALSE(second->card(0)->videoBadge());
    EXPECT_FALSE(second->card(1)->isSale());

    // Position 0 is the bottom end of the list: afterwards the last row, 6, is on show.
    list.ReorderItemsByPos(0);
    // With four views taking turns, row 6 is held by view 6 % 4 = 2. Its first card is item 6 * 3
    // = 18, and only 18 and 19 are left to fill it.
    auto* last = static_cast<CosmeticsCardRow*>(rows.viewAt(6 % 4));
    EXPECT_EQ(rows.rowOfView(6 % 4), 6);
    EXPECT_TRUE(last->card(0)->visible());
    EXPECT_EQ(last->card(0)->title(), QStringLiteral("o18"));
    EXPECT_TRUE(last->card(1)->visible());
    EXPECT_FALSE(last->card(2)->visible()) << "the last row has two cards";
    EXPECT_EQ(list.grid().cardsCreated(), 12) << "scrolling reuses the cards";
}

TEST_F(CosmeticsListTest, TheImageSettingsAreStoredAndReadByTheCards)
{
    // Nothing has been stored yet, so a missing setting counts as on.
    EXPECT_TRUE(list.isSettingEnabled(QStringLiteral("USE_CACHE_COSM")));
    list.load();
    EXPECT_TRUE(list.useCache());
    EXPECT_TRUE(list.autoLoad());
    list.autoLoadToggled(false);
    EXPECT_EQ(prefs->getInt(QStringLiteral("AUTO_LOAD_COSM")), 0);
    list.cacheToggled(false);
    EXPECT_EQ(prefs->getInt(QStringLiteral("USE_CACHE_COSM")), 0);
    // Written straight to the preferences, past the toggle, to get a value the toggle does not
    // store.
    prefs->setInt(QStringLiteral("USE_CACHE_COSM"), 7);
    EXPECT_FALSE(list.isSettingEnabled(QStringLiteral("USE_CACHE_COSM"))) << "only 1 counts as on";

    major({ cosmetic("a", "outfit", "legendary") });
    list.ShowOutfits();
    ASSERT_FALSE(pictures.requests.isEmpty());
    // Automatic loading was switched off above, and the card has to follow it in the kind of
    // request it makes.
    EXPECT_EQ(int(pictures.requests.last().kind), int(CosmeticPictures::Kind::CacheOnly));
    EXPECT_FALSE(list.autoLoad());
}

TEST_F(CosmeticsListTest, SearchResultsShowWithoutTheRarityBar)
{
    major({ cosmetic("a"), cosmetic("b"), cosmetic("c") });
    // The second argument holds positions in the item list, and their order is kept: 2 then 0
    // gives c, then a.
    list.ShowSearchResults(list.items(), { 2, 0 });
    EXPECT_EQ(list.title(), QStringLiteral("Search Results"));
    EXPECT_FALSE(list.rarityBarVisible());
    EXPECT_DOUBLE_EQ(list.listTop(), 140);
    EXPECT_EQ(listedIds(), (QStringList { "c", "a" }));
    EXPECT_TRUE(panel.isOpen());
}

TEST_F(CosmeticsListTest, UpcomingItemsWithVideosComeFirstAndOutfitsCarryTheirLegoVersions)
{
    // "L" lego-outfits; outfits pair with the first Lego outfit of the same name.
    struct Case {
        const char* what;
        std::vector<CosmeticUpcoming> items;
        QStringList video;
        QStringList cards; // id, with "+lego id" when paired
    };
    const auto up = [](const char* id, const char* type, const char* name) {
        return upcoming(QString::fromUtf8(id), QString::fromUtf8(type), QString::fromUtf8(name));
    };
    // A Lego outfit that follows its outfit is folded into the outfit's card. If it comes first it
    // already has a card of its own when the outfit is reached, so it appears both alone and as
    // the badge. Sharing works the same way: o1 and o2 both carry l, and l gets no third card.
    const std::vector<Case> cases = {
        { "outfit first: one card with the badge", { up("o", "outfit", "Jarl"), up("l", "lego-outfit", "Jarl") }, {},
            { "o+l" } },
        { "Lego first: two cards", { up("l", "lego-outfit", "Jarl"), up("o", "outfit", "Jarl") }, {}, { "l", "o+l" } },
        { "videos first, then the pairing in that order",
            { up("a", "emote", "Clap"), up("o", "outfit", "Jarl"), up("l", "lego-outfit", "Jarl") }, { "jarl" },
            { "o+l", "a" } },
        { "names match exactly", { up("o", "outfit", "Jarl"), up("l", "lego-outfit", "jarl") }, {}, { "o", "l" } },
        { "two outfits of one name share the first Lego",
            { up("o1", "outfit", "Jarl"), up("o2", "outfit", "Jarl"), up("l", "lego-outfit", "Jarl") }, {},
            { "o1+l", "o2+l" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<SimpleYTEntry> leaks;
        for (const QString& name : c.video) {
            // The name is given in lower case, "jarl", against items called "Jarl". Both o and l
            // therefore move ahead of a, and the pairing then runs on that new order, giving "o+l"
            // and "a".
            leaks.push_back({ name, QStringLiteral("vid") });
        }
        videos->SetData(leaks, QStringLiteral("leaks"));
        UpcomingData u;
        u.upcoming = c.items;
        list.setUpcomingData(u);
        list.ShowLeaked();
        QStringList shown;
        for (QObject* rowObject : list.upcomingRows()) {
            const auto* row = static_cast<CosmeticsCardRow*>(rowObject);
            for (int i = 0; i < row->count(); ++i) {
                const PvPSalePrefabScript* card = row->card(i);
                QString text = card->upcomingItem()->id;
                if (card->legoBadge()) {
                    text += QStringLiteral("+") + card->legoimage().section(QLatin1Char('/'), -2, -2);
                }
                shown << text;
            }
        }
        EXPECT_EQ(shown, c.cards);
    }
    EXPECT_TRUE(upcomingPanel.isOpen());
    EXPECT_FALSE(list.showsCatalogueItems());
}

TEST_F(CosmeticsListTest, UpcomingRowsHoldThreeCardsAndTheContentFitsThem)
{
    UpcomingData u;
    for (int i = 0; i < 7; ++i) {
        u.upcoming.push_back(
            upcoming(QStringLiteral("u%1").arg(i), QStringLiteral("emote"), QStringLiteral("E%1").arg(i)));
    }
    list.setUpcomingData(u);
    list.ShowLeaked();
    // Seven items make rows of 3, 3 and 1. This stops the test if the count is off, because the
    // next line reads the row at index 2.
    ASSERT_EQ(list.upcomingRows().size(), 3);
    EXPECT_EQ(static_cast<CosmeticsCardRow*>(list.upcomingRows().at(2))->count(), 1);
    // The spacing of 12 is counted once for every row, the last one included, on top of two fixed
    // parts of 20.
    EXPECT_DOUBLE_EQ(list.upcomingHeight(), 20 + 20 + 3 * 12 + 3 * CosmeticsCardRow::kHeight);

    list.ShowLeaked();
    EXPECT_EQ(list.upcomingRows().size(), 3) << "rebuilt, not added to";
}

TEST_F(CosmeticsListTest, TheProviderLinkIsASetting)
{
    // Set after the list was built, so the address has to be looked up when the link is opened,
    // not stored at construction.
    settings.set(QStringLiteral("shopProviderPageUrl"), QStringLiteral("https://provider.test/"));
    list.openSKBRLink();
    EXPECT_EQ(device.openedUrls, QStringList { QStringLiteral("https://provider.test/") });
}

} // namespace
