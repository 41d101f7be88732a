/*
 * Exercises the item list: a pager that shows one item at a time and a picker dialog that lists
 * them in cells. The fixture hands three items to initList, and loadAndShow then opens the panel
 * and fills the picker. Paging moves the index through the data order, while a tap on a cell goes
 * through the picker's own order, so the tests check both the item shown and its index.
 */
#include "app/Panel.h"
#include "app/Shell.h"
#include "pvp/map/PvPItemListScript.h"
#include "root/App.h"
#include "support/TestEnv.h"
#include "unit/map/FakePvPArt.h"

using namespace lantern;
using lantern::test::FakePvPArt;
using lantern::test::LanternTest;

namespace {

// The image name is the lowercased name, so "Bandage" is expected as "item:bandage".
PvPItem item(const char* name, const char* rarity, const char* description, bool vaulted = false)
{
    return { QString::fromUtf8(name), QString::fromUtf8(rarity), QString::fromUtf8(name).toLower(),
        QString::fromUtf8(description), vaulted };
}

class ItemPagerTest : public LanternTest {
protected:
    ItemPagerTest()
    {
        makeApp();
        panel = app->shell().makePanel(QStringLiteral("PvPItems"));
        pickerPanel = app->shell().makePanel(QStringLiteral("PvPItemPicker-IsDialog"));
        script = std::make_unique<PvPItemListScript>(art, time, panel, pickerPanel);
        script->initList({
            item("Bandage", "common", "Heals a little."),
            item("Decoy", "uncommon", "Draws fire. This item is currently vaulted. Really.", true),
            item("Flask", "rare", "Shields."),
        });
    }

    FakePvPArt art;
    Panel* panel = nullptr;
    Panel* pickerPanel = nullptr;
    // Declared last so that it is destroyed before the art it was built with.
    std::unique_ptr<PvPItemListScript> script;
};

} // namespace

TEST(ItemDescriptionTest, HeightFollowsLinesOrLength)
{
    // Each expected height is a multiple of 90: three lines give 270 and five give 450, while 400
    // characters without a break give 540. Short or empty text stays at 180.
    const struct {
        QString text;
        double height;
    } cases[] = {
        { QString(130, QLatin1Char('x')), 180 },
        { QString(400, QLatin1Char('x')), 540 },
        { QString(59, QLatin1Char('x')), 180 },
        { QStringLiteral("a\nb\nc"), 270 },
        { QStringLiteral("1\n2\n3\n4\n5"), 450 },
        { QString(), 180 },
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(PvPItemListScript::getHeightForText(c.text), c.height) << c.text.size();
    }
}

TEST_F(ItemPagerTest, TheFirstOpeningShowsTheFirstItemWithoutAPreviousPicture)
{
    script->loadAndShow();
    EXPECT_TRUE(panel->isOpen());
    EXPECT_EQ(script->title(), QStringLiteral("Bandage"));
    EXPECT_EQ(script->icon(), QStringLiteral("item:bandage"));
    EXPECT_EQ(script->card(), QStringLiteral("card:common"));
    EXPECT_FALSE(script->prevVisible());
    EXPECT_TRUE(script->nextVisible());
    EXPECT_EQ(script->nextIcon(), QStringLiteral("item:decoy"));
    EXPECT_EQ(script->nextCard(), QStringLiteral("card:uncommon"));
    EXPECT_DOUBLE_EQ(script->descriptionWidth(), 1050);
    EXPECT_DOUBLE_EQ(script->descriptionHeight(), 180);
    EXPECT_TRUE(log.has(QStringLiteral("R: 1 ER:0")));

    script->nextItem();
    script->nextItem();
    EXPECT_EQ(script->title(), QStringLiteral("Flask"));
    EXPECT_EQ(script->itemIndex(), 2);
    EXPECT_TRUE(script->prevVisible());
    EXPECT_FALSE(script->nextVisible());
    script->nextItem(); // nothing after the last
    EXPECT_EQ(script->itemIndex(), 2);
    script->prevItem();
    EXPECT_EQ(script->title(), QStringLiteral("Decoy"));

    // Opening again keeps the item shown.
    panel->close();
    script->loadAndShow();
    EXPECT_EQ(script->title(), QStringLiteral("Decoy"));
}

TEST_F(ItemPagerTest, AVaultedItemSaysSoInRedOnce)
{
    script->loadAndShow();
    script->nextItem();
    EXPECT_TRUE(script->vaulted());
    // The sentence moves to the front and is cut from its old place, which leaves the spaces on
    // both sides of it: hence two before "Really.".
    EXPECT_EQ(script->description(),
        QStringLiteral("<color=red>This item is currently vaulted. </color>Draws fire.  Really."));
}

TEST_F(ItemPagerTest, ThePickerListsVaultedItemsLastAndShowsTheChosenOne)
{
    script->loadAndShow();
    PvPPickerCells& cells = script->picker().cells();
    ASSERT_EQ(cells.rowCount(), 3);
    // The cells run Bandage, Flask, Decoy, so cell 1 is the item with data index 2.
    EXPECT_EQ(cells.cells()[2].name(), QStringLiteral("Decoy"));
    EXPECT_TRUE(cells.cells()[2].vaulted());
    // Three cells fit in one row of 210.
    EXPECT_DOUBLE_EQ(cells.contentHeight(), 210);

    script->pickItem();
    EXPECT_TRUE(pickerPanel->isOpen());
    cells.tap(1);
    EXPECT_FALSE(pickerPanel->isOpen());
    EXPECT_EQ(script->title(), QStringLiteral("Flask"));
    EXPECT_EQ(script->itemIndex(), 2);

    // After newer data the picker keeps its cells; an item no longer in the list pages from 0.
    script->initList({ item("Rift Stone", "legendary", "Teleports.") });
    cells.tap(0);
    EXPECT_EQ(script->title(), QStringLiteral("Bandage"));
    EXPECT_EQ(script->itemIndex(), 0);
    // Index 0 is also the last one of a list with a single item.
    EXPECT_FALSE(script->nextVisible());
}
