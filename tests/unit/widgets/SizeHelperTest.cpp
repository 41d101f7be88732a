/*
 * Pins the arithmetic behind list and text heights: padding, spacing and children added up, and
 * text heights that rise in steps with the character count.
 */
#include "app/widgets/SizeHelper.h"

#include "app/widgets/TitledTextViewControl.h"

#include <gtest/gtest.h>

using namespace lantern;

TEST(SizeHelper, AdjustHeightCountsSpacingForEveryChildButHeightOnlyForVisibleOnes)
{
    // Padding 10 + 10, three spacings of 5 and two visible children of 100 make 235.
    ContentBox content { { 10, 10, 5 }, { { 100, true }, { 100, false }, { 100, true } }, 640, 0 };
    EXPECT_DOUBLE_EQ(SizeHelper::AdjustHeight(content), 235);
    EXPECT_DOUBLE_EQ(content.height, 235);
    EXPECT_DOUBLE_EQ(content.width, 640) << "the width stays";

    // Without children only the padding 12 + 8 is left; the old height of 99 does not enter the
    // result.
    ContentBox empty { { 12, 8, 5 }, {}, 0, 99 };
    EXPECT_DOUBLE_EQ(SizeHelper::AdjustHeight(empty), 20);
}

TEST(SizeHelper, CalculateHeightFromOneChildAndACount)
{
    const VerticalLayout layout { 10, 20, 5 };
    // Three children of 100, padding 10 + 20, three spacings of 5 and 40 extra.
    EXPECT_DOUBLE_EQ(SizeHelper::CalculateHeight(100, 3, layout, 40), 300 + 30 + 15 + 40);
    const ContentBox content { layout, {}, 0, 0 };
    EXPECT_DOUBLE_EQ(SizeHelper::CalculateHeight(ChildView { 100, true }, 0, content, 0), 30);
}

TEST(SizeHelper, MeasureTextCountsOnlyTheVisibleCharacters)
{
    const auto chars = [](int n) { return QString(n, QLatin1Char('a')); };
    const QString tagged = QStringLiteral("<color=#fae469>") + chars(20) + QStringLiteral("</color>  <size=-10>")
        + chars(29) + QStringLiteral("</size>");
    // The lengths sit on both sides of a step: the height rises at 50, 150 and 200 characters.
    const struct {
        QString text;
        int height;
    } cases[] = {
        { QString(), 200 }, { chars(49), 200 }, { chars(50), 300 }, { chars(149), 300 }, { chars(150), 400 },
        { chars(199), 400 }, { chars(200), 500 },
        { tagged, 200 }, // 49 visible: the tags and the blanks between two adjacent tags do not count
        { tagged + QStringLiteral("b"), 300 },
        { QStringLiteral("<b>") + chars(48) + QStringLiteral("</b> x"), 300 }, // blanks before text count
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SizeHelper::MeasureText(c.text), c.height) << c.text.toStdString();
    }
}

TEST(DetailPage, ContentHeightGrowsBy1200Every450Characters)
{
    // A full block already opens the next: 450 / 450 + 1 = 2 blocks of 1200 make 2400.
    const struct {
        int length;
        double height;
    } cases[] = { { 0, 1200 }, { 449, 1200 }, { 450, 2400 }, { 899, 2400 }, { 900, 3600 } };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(TitledTextViewControl::contentHeightFor(QString(c.length, QLatin1Char('x'))), c.height)
            << c.length;
    }
}
