/*
 * Checks the auto-complete box, the zooming scroll view and the two-finger layer by calling their
 * input handlers directly and reading their state back. The box gets candidates, an owner and an
 * id, turns typed text into rows, and reports a clicked match to the owner with that id. The
 * scroll view has two inputs acting on one scale: a pinch changes it at once, while a double tap
 * starts an animation that advances with the frames of the test clock. The layer works from touch
 * positions and their movement.
 */
#include "app/widgets/AutoCompleteInterface.h"
#include "app/widgets/AutoCompletePrefabScript.h"
#include "app/widgets/AutoCompleteScript.h"
#include "app/widgets/PinchZoom.h"
#include "app/widgets/ZoomableScrollViewScript.h"
#include "support/TestEnv.h"

using namespace lantern;
using lantern::test::LanternTest;

namespace {

// Joins item and id in one string, so a single comparison checks the item, the box and how often
// the owner was called.
struct Owner final : AutoCompleteInterface {
    QStringList picks;
    void ItemSelected(const QString& item, const QString& ac_id) override { picks << item + QLatin1Char('|') + ac_id; }
};

const QStringList kWeapons = { QStringLiteral("Assault Rifle"), QStringLiteral("Scar"), QStringLiteral("Shotgun"),
    QStringLiteral("Pistol"), QStringLiteral("Crossbow") };

} // namespace

TEST(AutoComplete, MatchesIgnoreCaseAndKeepCandidateOrder)
{
    lantern::test::LogCapture log;
    AutoCompleteScript box;
    Owner owner;
    box.SetItems(kWeapons, &owner, QStringLiteral("left"));

    // "ar" lies inside "Scar" but nowhere in one piece in "Assault Rifle", so matching is wider
    // than a plain substring test. The "zzz" case has to stay last, because the checks after the
    // loop read the row it leaves.
    const struct {
        const char* typed;
        QStringList rows;
    } cases[] = {
        { "ar", { QStringLiteral("Assault Rifle"), QStringLiteral("Scar") } },
        { "AR", { QStringLiteral("Assault Rifle"), QStringLiteral("Scar") } },
        { "o", { QStringLiteral("Shotgun"), QStringLiteral("Pistol"), QStringLiteral("Crossbow") } },
        { "zzz", { QStringLiteral("No matches") } },
    };
    for (const auto& c : cases) {
        box.OnInputValueChanged(QString::fromLatin1(c.typed));
        EXPECT_EQ(box.resultTexts(), c.rows) << c.typed;
    }
    EXPECT_TRUE(log.has(QStringLiteral("Results: 0")));
    // The "No matches" line takes up a row itself, hence the height of one row with 0 results.
    EXPECT_DOUBLE_EQ(box.resultsHeight(),
        SizeHelper::CalculateHeight(AutoCompleteScript::kRowHeight, 1, AutoCompleteScript::kLayout, 0));

    // Information rows do nothing when tapped.
    qobject_cast<AutoCompletePrefabScript*>(box.results().at(0))->clicked();
    EXPECT_TRUE(owner.picks.isEmpty());
}

TEST(AutoComplete, MoreThanTenMatchesShowOnlyTheirCount)
{
    AutoCompleteScript box;
    QStringList items;
    for (int i = 0; i < 11; ++i) {
        items << QStringLiteral("Item %1").arg(i);
    }
    // Items 0 to 10 make eleven, one over the limit. The owner may be null here because no row is
    // clicked.
    box.SetItems(items, nullptr, {});
    box.OnInputValueChanged(QStringLiteral("item"));
    EXPECT_EQ(box.resultTexts(), QStringList { QStringLiteral("Too many results (11)") });
    box.OnInputValueChanged(QStringLiteral("item 1"));
    EXPECT_EQ(box.resultTexts(), (QStringList { QStringLiteral("Item 1"), QStringLiteral("Item 10") }));
}

TEST(AutoComplete, PickingARowFillsTheBoxAndTellsTheOwnerWhichBox)
{
    AutoCompleteScript box;
    Owner owner;
    box.SetItems(kWeapons, &owner, QStringLiteral("right"));
    box.OnInputValueChanged(QStringLiteral("sc"));
    ASSERT_EQ(box.results().size(), 1);
    qobject_cast<AutoCompletePrefabScript*>(box.results().at(0))->clicked();
    EXPECT_EQ(box.text(), QStringLiteral("Scar"));
    EXPECT_TRUE(box.results().isEmpty());
    EXPECT_DOUBLE_EQ(box.resultsHeight(), 16) << "the area shrinks to its margins";
    EXPECT_EQ(owner.picks, QStringList { QStringLiteral("Scar|right") });
}

class ZoomTest : public LanternTest {
protected:
    ZoomableScrollViewScript zoom { time };
};

TEST_F(ZoomTest, DoubleTapZoomsInToFourAndBackToOneOverHalfASecond)
{
    const struct {
        double from;
        double to;
    } cases[] = { { 1, 4 }, { 2.5, 4 }, { 4, 1 }, { 5, 1 } };
    for (const auto& c : cases) {
        // This also has to bring the scroll position back to zero: the previous case ended at
        // (0.25, 0.75), and the half-way position below is measured from (0, 0).
        zoom.reset();
        zoom.applyPinch(c.from);
        ASSERT_DOUBLE_EQ(zoom.scale(), c.from);
        zoom.doubleTapped(QPointF(300, 900), QSizeF(1200, 1200));
        EXPECT_TRUE(zoom.animating());
        time.frames(1, 0.25);
        EXPECT_DOUBLE_EQ(zoom.scale(), (c.from + c.to) / 2) << "half way after a quarter second";
        // The target is the tap divided by the view size, 300 / 1200 = 0.25 and 900 / 1200 = 0.75;
        // half the time gives half of each.
        EXPECT_EQ(zoom.scrollPos(), QPointF(0.125, 0.375));
        time.frames(1, 0.25);
        EXPECT_DOUBLE_EQ(zoom.scale(), c.to);
        EXPECT_EQ(zoom.scrollPos(), QPointF(0.25, 0.75));
        EXPECT_FALSE(zoom.animating());
        time.frames(3);
        EXPECT_DOUBLE_EQ(zoom.scale(), c.to) << "the animation has ended";
    }
}

TEST_F(ZoomTest, EveryScrollPositionOfTheAnimationComesWithItsScaleWhileItRuns)
{
    // The view follows the position only while the animation runs, at the scale already set.
    struct Seen {
        QPointF pos;
        double scale;
        bool animating;
    };
    std::vector<Seen> seen;
    // All three values are read at the moment of the signal, so the checks below fix the order
    // within a frame: scale first, then position, with the animating flag cleared last.
    const auto watch = QObject::connect(&zoom, &ZoomableScrollViewScript::scrollPosChanged, [&] {
        seen.push_back({ zoom.scrollPos(), zoom.scale(), zoom.animating() });
    });
    zoom.doubleTapped(QPointF(300, 900), QSizeF(1200, 1200));
    time.frames(2, 0.25);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_DOUBLE_EQ(seen[0].scale, 2.5);
    EXPECT_TRUE(seen[0].animating);
    EXPECT_EQ(seen[1].pos, QPointF(0.25, 0.75));
    EXPECT_DOUBLE_EQ(seen[1].scale, 4);
    EXPECT_TRUE(seen[1].animating) << "the last position is still the animation's";
    EXPECT_FALSE(zoom.animating());
    // The lambda refers to the local `seen`, while zoom is a fixture member and outlives it.
    QObject::disconnect(watch);
}

TEST_F(ZoomTest, ASecondDoubleTapDuringTheAnimationIsIgnoredAndTapsOutsideClamp)
{
    zoom.doubleTapped(QPointF(-50, 5000), QSizeF(1000, 1000));
    time.frames(1, 0.1);
    // If this tap were taken up, the position would head for (0.5, 0.5). The final (0, 1) belongs
    // to the first tap: −50 / 1000 is clamped to 0 and 5000 / 1000 = 5 to 1.
    zoom.doubleTapped(QPointF(500, 500), QSizeF(1000, 1000));
    time.frames(10, 0.1);
    EXPECT_DOUBLE_EQ(zoom.scale(), 4);
    EXPECT_EQ(zoom.scrollPos(), QPointF(0, 1));
}

TEST_F(ZoomTest, PinchMultipliesTheScaleWithinItsLimits)
{
    zoom.applyPinch(2);
    EXPECT_DOUBLE_EQ(zoom.scale(), 2);
    EXPECT_TRUE(log.has(QStringLiteral("SM: 2")));
    // 2 × 10 = 20 is cut to the upper limit 5; after that, 5 × 0.01 = 0.05 is raised to the lower
    // limit 0.7.
    zoom.applyPinch(10);
    EXPECT_DOUBLE_EQ(zoom.scale(), 5);
    zoom.applyPinch(0.01);
    EXPECT_DOUBLE_EQ(zoom.scale(), 0.7);
    zoom.reset();
    // 1 + (1.2 − 1) × 1.5 = 1.3.
    zoom.pinched(1.2);
    EXPECT_DOUBLE_EQ(zoom.scale(), 1.3) << "a pinch's own ratio is turned into a step at speed 1.5";
}

TEST(PinchZoomLayer, TwoTouchesScaleTheLayerBetweenOneAndThree)
{
    PinchZoom layer;
    // Fingers 100 apart move to 102 apart: the scale grows by 2 × 0.5.
    layer.update({ { QPointF(0, 0), QPointF(-1, 0) }, { QPointF(102, 0), QPointF(1, 0) } });
    EXPECT_DOUBLE_EQ(layer.scaleFactor(), 2);
    // Position less movement gives the earlier distance, 100 again. The 10 gained add 5, and 2 + 5
    // is cut to 3; in the next call the 10 lost take off 5, and 3 − 5 is raised to 1.
    layer.update({ { QPointF(0, 0), QPointF(-5, 0) }, { QPointF(110, 0), QPointF(5, 0) } });
    EXPECT_DOUBLE_EQ(layer.scaleFactor(), 3);
    layer.update({ { QPointF(0, 0), QPointF(5, 0) }, { QPointF(90, 0), QPointF(-5, 0) } });
    EXPECT_DOUBLE_EQ(layer.scaleFactor(), 1);
    layer.update({ { QPointF(0, 0), QPointF(-5, 0) } }); // one touch does nothing
    // The first two of these three touches went from 1 apart to 9 apart, which would add 4, so an
    // unchanged scale shows that a third touch stops the zoom.
    layer.update({ { QPointF(0, 0), QPointF(-5, 0) }, { QPointF(9, 0), QPointF(5, 0) }, { QPointF(1, 1), QPointF() } });
    EXPECT_DOUBLE_EQ(layer.scaleFactor(), 1);
}
