/*
 * Drives the recycling list without any interface: the window height and the row count decide how
 * many row views exist, and the scroll position decides which rows they hold. makeList prepares a
 * manager, Init binds it to the recording owner and fills the first views, and ReorderItemsByPos
 * then shifts the rows, calling the owner back for views whose row changed. Position 1 is the top
 * of the list and 0 its end.
 */
#include "app/widgets/ListManager.h"

#include "support/TestEnv.h"

#include <numeric>

using namespace lantern;
using lantern::test::LogCapture;

namespace {

/// A list owner that records every refill.
struct RecordingUser final : ListUserInterface {
    std::vector<std::pair<int, QObject*>> fills;
    void updatePrefab(int index, QObject* prefabInstance) override { fills.emplace_back(index, prefabInstance); }
};

/// Rows 90 high with a gap of 10 (100 per row) in a window of `windowRows` rows.
std::unique_ptr<ListManager> makeList(double windowRows)
{
    auto list = std::make_unique<ListManager>();
    list->setPrefab(1000, 90, [](QObject* parent) { return new QObject(parent); });
    list->setSpacing(10);
    list->setMaskHeight(windowRows * 100);
    return list;
}

// Both ends belong to the range, so range(0, 11) has twelve rows. `to` must not be below from − 1,
// or the negative size turns into a huge unsigned one.
std::vector<int> range(int from, int to)
{
    std::vector<int> rows(size_t(to - from + 1));
    std::iota(rows.begin(), rows.end(), from);
    return rows;
}

} // namespace

TEST(ListManager, AThousandRowsInATenRowWindowNeedTwelveViews)
{
    LogCapture log;
    auto list = makeList(10);
    RecordingUser user;
    list->Init(&user, 1000);

    EXPECT_EQ(list->numVisible(), 10);
    // Ten rows fill the window and two spare views are added: 1000 / 100 + 2 = 12.
    EXPECT_EQ(list->numItems(), 12);
    EXPECT_EQ(list->rowCount(), 12);
    EXPECT_DOUBLE_EQ(list->contentHeight(), 100000);
    EXPECT_DOUBLE_EQ(list->contentWidth(), 1000);
    EXPECT_EQ(list->materialisedRows(), range(0, 11));
    ASSERT_EQ(user.fills.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(user.fills[size_t(i)].first, i);
        EXPECT_EQ(user.fills[size_t(i)].second, list->viewAt(i));
        EXPECT_DOUBLE_EQ(list->frameOfView(i).y(), i * 100.0);
    }
    EXPECT_TRUE(log.has(QStringLiteral("ListManager Init")));
    EXPECT_TRUE(log.has(QStringLiteral("Number of Items: 1000 NumItemsForListManager: 12")));

    user.fills.clear();
    // (1 − 0.5) × (1000 − 10) = 495 is the first visible row, and the views begin two rows above
    // it, at 493. As 493 = 41 × 12 + 1, that row sits in view 1, and the last one, 504, in view 0.
    list->ReorderItemsByPos(0.5);
    EXPECT_EQ(list->firstVisibleRow(), 495);
    EXPECT_EQ(list->materialisedRows(), range(493, 504));
    EXPECT_EQ(list->lastIndexUsed(), 493 % 12);
    EXPECT_EQ(user.fills.size(), 12u) << "every row changed";
    for (int slot = 0; slot < 12; ++slot) {
        const int row = list->rowOfView(slot);
        EXPECT_EQ(row % 12, slot) << "row r lives in view r modulo the view count";
        EXPECT_DOUBLE_EQ(list->frameOfView(slot).y(), row * 100.0);
        EXPECT_EQ(list->data(list->index(slot), ListManager::RowYRole).toDouble(), row * 100.0);
        EXPECT_EQ(list->data(list->index(slot), ListManager::RowIndexRole).toInt(), row);
    }
}

TEST(ListManager, ASmallListGetsOneViewPerRowAndNeverMoves)
{
    auto list = makeList(10);
    RecordingUser user;
    // Five is below the twelve views the window could use, so all rows are present and no position
    // can shift them.
    list->Init(&user, 5);
    EXPECT_EQ(list->numItems(), 5);
    EXPECT_EQ(user.fills.size(), 5u);
    for (const double pos : { 0.0, 0.3, 1.0 }) {
        list->ReorderItemsByPos(pos);
        EXPECT_EQ(list->materialisedRows(), range(0, 4));
    }
    EXPECT_EQ(user.fills.size(), 5u);
}

TEST(ListManager, ViewsAreRefilledOnlyWhenTheirRowChanges)
{
    LogCapture log;
    auto list = makeList(10);
    RecordingUser user;
    list->Init(&user, 1000);
    list->ReorderItemsByPos(0.5); // first materialised row 493
    user.fills.clear();
    log.clear();

    // A position inside the same first row changes nothing.
    list->ReorderItemsByPos(0.5005);
    EXPECT_TRUE(user.fills.empty());

    // One row further: exactly one view gets a new row; the others log that they hold theirs.
    const double oneRowDown = 1.0 - 495.5 / 990.0;
    list->ReorderItemsByPos(oneRowDown);
    EXPECT_EQ(list->materialisedRows(), range(494, 505));
    ASSERT_EQ(user.fills.size(), 1u);
    EXPECT_EQ(user.fills[0].first, 505);
    EXPECT_EQ(user.fills[0].second, list->viewAt(505 % 12));
    EXPECT_EQ(log.countOf(QStringLiteral("Index already loaded for Prefab: 494")), 1);
    EXPECT_EQ(log.countOf(QStringLiteral("Index already loaded for Prefab(r): 504")), 1)
        << "views before the first row's view wrap around";

    // A jump by exactly the view count leaves the first row in the same view but changes every row.
    user.fills.clear();
    // From 494 to 506 the first row stays in view 2, so a check that compared only views would
    // miss the change.
    list->ReorderItemsByPos(1.0 - 507.5 / 990.0);
    EXPECT_EQ(list->materialisedRows(), range(506, 517));
    EXPECT_EQ(user.fills.size(), 12u);
}

TEST(ListManager, PositionsPastTheEndsKeepTheRowsInsideTheList)
{
    auto list = makeList(10);
    RecordingUser user;
    list->Init(&user, 1000);
    // 1.2 × 990 = 1188 is held at 988, the last start that leaves room for twelve rows; 1.3 leads
    // to a negative row, held at 0.
    list->ReorderItemsByPos(-0.2);
    EXPECT_EQ(list->materialisedRows(), range(988, 999));
    list->ReorderItemsByPos(1.3);
    EXPECT_EQ(list->materialisedRows(), range(0, 11));
    for (const auto& [row, view] : user.fills) {
        EXPECT_LT(row, 1000);
        EXPECT_GE(row, 0);
    }
}

TEST(ListManager, EmptyListsAndWindowsStayStill)
{
    RecordingUser user;
    auto empty = makeList(10);
    empty->Init(&user, 0);
    EXPECT_EQ(empty->numItems(), 0);
    empty->ReorderItemsByPos(0.5);

    // With no visible row the two spare views remain, so rows 0 and 1 are made and stay put.
    auto closed = makeList(0);
    closed->Init(&user, 100);
    EXPECT_EQ(closed->numVisible(), 0);
    closed->ReorderItemsByPos(0.5);
    EXPECT_EQ(closed->materialisedRows(), range(0, 1));
}

TEST(ListManager, AWindowThatFitsMoreRowsLaysTheListOutAgain)
{
    auto list = makeList(10);
    RecordingUser user;
    list->Init(&user, 1000);
    int resets = 0;
    // Connected after Init, so that only requests caused by resizing are counted.
    QObject::connect(list.get(), &ListManager::scrollToTopRequested, [&resets] { ++resets; });
    // 10.5 rows count as 11, which with the two spare views makes 13. The later 10.9 counts as 11
    // too, so it asks for no second return to the top.
    list->setMaskHeight(1050); // 11 rows fit now
    EXPECT_EQ(list->numItems(), 13);
    EXPECT_EQ(resets, 1);
    list->setMaskHeight(1090); // still 11 rows
    EXPECT_EQ(resets, 1);
}
