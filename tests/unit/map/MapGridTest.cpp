/*
 * Checks the map's grid: 26 lettered columns and 26 numbered rows, 77 map units apart, plus the
 * label size and the strips that follow the visible edges. The line tables and the zoom rules are
 * tested on their own, then together through viewportChanged, which takes the view's scroll offset
 * and scale. frameStep is driven directly where the threshold for a movement matters.
 */
#include "pvp/map/MapGridScript.h"
#include "support/TestEnv.h"

#include <QVariantMap>

using namespace lantern;
using lantern::test::LanternTest;

namespace {

using GridTest = LanternTest;

} // namespace

TEST(MapGridLinesTest, LettersRunLeftToRightAndNumbersTopToBottom)
{
    MapGridScript grid;
    const auto& columns = grid.columnLines();
    const auto& rows = grid.rowLines();
    ASSERT_EQ(columns.size(), 26u);
    ASSERT_EQ(rows.size(), 26u);
    EXPECT_EQ(columns.front().label, QStringLiteral("A"));
    EXPECT_EQ(columns.back().label, QStringLiteral("Z"));
    EXPECT_EQ(columns[0].labelPos, -970);
    EXPECT_EQ(columns[0].dividerPos, -947);
    // The last letter sits at -970 + 1925 = 955, still inside the half width of 1024.
    EXPECT_EQ(columns[25].labelPos, -970 + 77 * 25);
    EXPECT_EQ(rows.front().label, QStringLiteral("1"));
    EXPECT_EQ(rows.back().label, QStringLiteral("26"));
    EXPECT_EQ(rows[0].labelPos, 970);
    EXPECT_EQ(rows[0].dividerPos, 947);
    // Rows count downwards from the centre with y up, so the last divider is at 947 - 1925 = -978.
    EXPECT_EQ(rows[25].dividerPos, 947 - 77 * 25);

    // The view's form counts from the picture's top-left corner.
    const GridLineModel::Line& a = grid.columnsModel()->lines().front();
    EXPECT_EQ(a.label, QStringLiteral("A"));
    // Columns add half the picture: -970 + 1024 = 54 and -947 + 1024 = 77.
    EXPECT_EQ(a.labelPos, 54);
    EXPECT_EQ(a.dividerPos, 77);
    const GridLineModel::Line& one = grid.rowsModel()->lines().front();
    // Rows are flipped as well: 1024 - 970 = 54 and 1024 - 947 = 77, the same as for the columns.
    EXPECT_EQ(one.labelPos, 54);
    EXPECT_EQ(one.dividerPos, 77);
}

TEST(MapGridLinesTest, ZoomLevelsAndLabelScales)
{
    const struct {
        double scale;
        int level;
        double labelScale;
    } cases[] = {
        { 0.7, 1, 1 },
        { 1, 1, 1 },
        { 1.5, 1, 1 },
        { 1.51, 2, 0.5 },
        { 2, 2, 0.5 },
        { 3, 2, 0.5 },
        { 3.01, 3, 0.25 },
        { 4, 3, 0.25 },
        { 5, 3, 0.25 },
    };
    // The limits 1.5 and 3 belong to the lower level; a scale just above them moves to the next
    // one.
    for (const auto& c : cases) {
        EXPECT_EQ(MapGridScript::getTargetZoomLevel(c.scale), c.level) << c.scale;
        EXPECT_EQ(MapGridScript::getTargetScale(c.level), c.labelScale) << c.scale;
    }
}

TEST_F(GridTest, LabelsShrinkAsTheMapZoomsAndComeBackAtFullSize)
{
    MapGridScript grid;
    const struct {
        double scale;
        double labelScale;
        // Going from 2 to 2.5 stays on level 2 and leaves the count at 1.
        int logged; // "New Zoom Level: " lines so far
    } steps[] = { { 1, 1, 0 }, { 2, 0.5, 1 }, { 2.5, 0.5, 1 }, { 4, 0.25, 2 }, { 1, 1, 3 } };
    for (const auto& s : steps) {
        grid.viewportChanged(0, 0, s.scale);
        EXPECT_EQ(grid.labelScale(), s.labelScale) << s.scale;
        // Every letter and number label the view draws takes the same scale.
        for (GridLineModel* axis : { grid.columnsModel(), grid.rowsModel() }) {
            // Row 25 is the last label, so a scale that reached just the first rows would fail
            // here.
            EXPECT_EQ(axis->data(axis->index(25), GridLineModel::LabelScaleRole).toDouble(), s.labelScale);
        }
        EXPECT_EQ(grid.zoomLevel(), MapGridScript::getTargetZoomLevel(s.scale));
    }
    EXPECT_TRUE(log.has(QStringLiteral("New Zoom Level: 2")));
    EXPECT_TRUE(log.has(QStringLiteral("New Zoom Level: 3")));
    EXPECT_TRUE(log.has(QStringLiteral("New Zoom Level: 1")));
    EXPECT_EQ(log.countOf(QStringLiteral("New Zoom Level: 2")), 1) << "staying on a level logs nothing";
}

TEST(MapGridStripsTest, StripsFollowTheVisibleTopAndLeftEdges)
{
    const struct {
        double contentX, contentY, scale;
        double stripX, stripY; // map units from the picture's top-left corner
    } cases[] = {
        { 0, 0, 1, 25, 25 },
        { 500, 300, 1, 525, 325 },
        // Zoomed in, the strips sit 2 × scale further in.
        { 1000, 500, 2, 1025.0 / 2 + 4, 525.0 / 2 + 4 },
        { 6000, 6000, 4, 1514.25, 1514.25 },
        // Never outside the picture.
        { 4000, 4000, 1, 2000, 2000 },
        { 12000, 12000, 4, 2008, 2008 },
    };
    for (const auto& c : cases) {
        MapGridScript grid;
        grid.viewportChanged(c.contentX, c.contentY, c.scale);
        // The strip is (content + 25) / scale, held at 2000 at most, plus 2 × scale when zoomed
        // in. For 6000 at scale 4 that is 6025 / 4 + 8 = 1514.25. For 12000 the limit applies
        // before the 8 is added, which gives 2008.
        EXPECT_DOUBLE_EQ(grid.stripX(), c.stripX) << c.contentX << "," << c.contentY << " @" << c.scale;
        EXPECT_DOUBLE_EQ(grid.stripY(), c.stripY) << c.contentX << "," << c.contentY << " @" << c.scale;
        EXPECT_DOUBLE_EQ(grid.topPosition(), -grid.stripY());
    }
}

TEST(MapGridStripsTest, MovementsOfATenthOrLessAreIgnored)
{
    MapGridScript grid;
    int moves = 0;
    QObject::connect(&grid, &MapGridScript::stripsMoved, [&] { ++moves; });
    grid.frameStep(1024, -1024, 1);
    EXPECT_EQ(moves, 1);
    // Moves by about 0.1 and 0.05 and rescales by 0.05, none of which passes the threshold.
    grid.frameStep(1024.1, -1024.05, 1.05);
    EXPECT_EQ(moves, 1);
    // Now 0.2 away from the last position that moved the strips.
    grid.frameStep(1024.2, -1024, 1);
    EXPECT_EQ(moves, 2);
    // The position stays the same; a change of scale is enough by itself.
    grid.frameStep(1024.2, -1024, 1.2);
    EXPECT_EQ(moves, 3);
}
