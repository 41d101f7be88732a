/*
 * Checks the page that shows one monster at a time: how tall its description is, how it steps
 * through a list, and whether the shipped pictures match the shipped names. The stepping test
 * loads one list and walks it in order, so each expectation depends on the steps before it. The
 * last test uses the real data instead of made-up monsters.
 */
#include "app/Panel.h"
#include "pve/weapons/MonsterViewControl.h"
#include "support/TestEnv.h"
#include "unit/weapons/GearTestSupport.h"

using namespace lantern;
using namespace lantern::test;

TEST(MonsterViewTest, TheDescriptionHeightFollowsLengthAndLines)
{
    LogCapture log;
    const struct {
        QString text;
        double height;
    } cases[] = {
        { QString(130, QLatin1Char('a')), 160 }, // e = 2, r = 1
        { QString(100, QLatin1Char('a')).replace(19, 4, QStringLiteral("\n\n\n\n")), 400 }, // e = 1, r = 5
        { QString(600, QLatin1Char('a')), 800 }, // e = 10
        { QString(), 160 }, { QStringLiteral("a\nb"), 160 }, // r = 2
    };
    // The expected heights fit 80 for each unit of the larger of e and r, but at least 160: e = 1
    // and r = 5 give 400, while the empty text still gets 160.
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(MonsterViewControl::getHeightForText(c.text), c.height) << c.text.size();
    }
    // Written for the second case, whose four line breaks make five lines.
    EXPECT_TRUE(log.has(QStringLiteral("R: 5 ER:1")));
}

TEST(MonsterViewTest, StepsThroughTheListWithPicturesAndNeighbourButtons)
{
    LogCapture log;
    NamedPictures pictures;
    Panel panel(QStringLiteral("MonsterPanel"), nullptr);
    MonsterViewControl page(pictures, &panel);
    const std::vector<TitledText> monsters { { QStringLiteral("Blaster Husk"), QString(130, QLatin1Char('x')) },
        { QStringLiteral("Fog Hound"), QStringLiteral("fast") },
        { QStringLiteral("Tide Colossus"), QStringLiteral("big") } };

    page.load(0, monsters);
    EXPECT_TRUE(log.has(QStringLiteral("Loading monster index:0")));
    EXPECT_TRUE(panel.isOpen());
    EXPECT_EQ(page.title(), QStringLiteral("Blaster Husk"));
    // The space of the title is dropped before the picture is asked for.
    EXPECT_EQ(page.image(), QStringLiteral("monster:BlasterHusk"));
    EXPECT_EQ(page.frameSize(), QSize(310, 210));
    EXPECT_DOUBLE_EQ(page.textHeight(), 160);
    // That is 470: the text at 160, the 210 high frame and 100 more.
    EXPECT_DOUBLE_EQ(page.contentHeight(), 160 + 100 + 200 + 10);
    EXPECT_FALSE(page.prevVisible());
    EXPECT_TRUE(page.nextVisible());
    EXPECT_EQ(page.nexttitle(), QStringLiteral("Fog Hound"));

    page.prev();
    EXPECT_EQ(page.index(), 0) << "no step before the first";
    page.next();
    page.next();
    EXPECT_EQ(page.title(), QStringLiteral("Tide Colossus"));
    EXPECT_FALSE(page.nextVisible());
    EXPECT_EQ(page.prevTitle(), QStringLiteral("Fog Hound"));
    page.next();
    EXPECT_EQ(page.index(), 2) << "no step past the last";

    // Loading again starts from the given index, although the page stood at 2 before.
    page.load(0, { monsters.front() });
    EXPECT_FALSE(page.prevVisible());
    EXPECT_FALSE(page.nextVisible()) << "a list of one shows neither button";
}

TEST(MonsterViewTest, EveryShippedMonsterHasItsShippedPicture)
{
    for (const TitledText& m : shippedList<TitledText>(QStringLiteral("monsters"))) {
        QString name = m.title;
        name.remove(QLatin1Char(' '));
        // Builds the file name as the page does, by removing spaces and nothing else, so a new
        // monster needs a picture named that way.
        EXPECT_TRUE(FileStore::readResource(QStringLiteral("Images/Monsters/") + name + QStringLiteral(".png")))
            << m.title.toStdString();
    }
}
