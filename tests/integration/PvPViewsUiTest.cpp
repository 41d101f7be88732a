// The battle-pass, map and arsenal views in the real QML offscreen, driven by touch: a ticked
// challenge of the remaining list shows its undo window and leaves after three seconds, the value
// sheet of a trackable marks everything at once, a taken marker is stored. With LANTERN_SHOT_DIR
// set, each test also writes what it shows at a phone's, a landscape phone's and a tablet's size.
#include "app/LayoutMetrics.h"
#include "app/MainMenuScript.h"
#include "app/Panel.h"
#include "app/PanelRegistry.h"
#include "app/PanelStackHandler.h"
#include "app/Shell.h"
#include "pvp/challenges/BPChallengeCheckPrefabScript.h"
#include "pvp/challenges/BPCheckListPanel.h"
#include "pvp/challenges/BRMultiSelectionHandler.h"
#include "pvp/challenges/BRTrackableRowScript.h"
#include "pvp/challenges/PvPBPChallengeScript.h"
#include "pvp/map/MapChestScript.h"
#include "pvp/map/PvPItemListScript.h"
#include "pvp/map/PvPWeaponListScript.h"
#include "root/App.h"
#include "root/Ui.h"
#include "root/Wiring.h"
#include "support/QuickProbe.h"
#include "support/Spin.h"
#include "support/UiTest.h"

#include <QDir>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <optional>

using namespace lantern;
using lantern::test::spinUntil;

namespace {

// Every item under `root` with the object name, in tree order, visible or not.
void collect(QQuickItem* root, const QString& name, QList<QQuickItem*>& out)
{
    if (root->objectName() == name) {
        out << root;
    }
    for (QQuickItem* child : root->childItems()) {
        collect(child, name, out);
    }
}

// Whether the item and every item above it are visible.
bool shownOnScreen(const QQuickItem* item)
{
    return item && item->isVisible() && item->opacity() > 0;
}

} // namespace

class PvPViewsUiTest : public lantern::test::UiTest {
protected:
    void wire() override { wired.emplace(wireAll(*app)); }
    void SetUp() override
    {
        UiTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        probe.setWindow(window);
        // The Battle Royale menu loads the PvP data sets.
        if (app->shell().mainMenu().pveMenu()) {
            app->shell().mainMenu().switchMenu();
        }
        ASSERT_TRUE(spinUntil([&] { return !wired->challenges.battlePass.bpdata().sections.empty(); }));
    }

    QList<QQuickItem*> items(const QString& name) const
    {
        QList<QQuickItem*> out;
        collect(window->contentItem(), name, out);
        return out;
    }
    QQuickItem* firstShown(const QString& name) const
    {
        for (QQuickItem* item : items(name)) {
            if (shownOnScreen(item)) {
                return item;
            }
        }
        return nullptr;
    }
    /// Waits until the window has made everything it was asked for (a view that loads
    /// asynchronously makes its rows a few per frame) and an item of that name is shown.
    QQuickItem* waitShown(const QString& name) const
    {
        QQuickItem* found = nullptr;
        spinUntil([&] { return probe.made() && (found = firstShown(name)) != nullptr; });
        return found;
    }
    /// Taps the middle of `item` once everything is made and a frame has been drawn, so the
    /// place tapped is the place shown.
    bool tap(QQuickItem* item) { return probe.tap(item); }
    /// Waits for a frame to be drawn, so a view that just changed is laid out as it is shown.
    bool drawn()
    {
        bool swapped = false;
        const auto c = QObject::connect(window, &QQuickWindow::frameSwapped, [&swapped] { swapped = true; });
        window->update();
        const bool ok = spinUntil([&] { return swapped; });
        QObject::disconnect(c);
        return ok;
    }
    /// Opens the panel and waits until it has slid fully in.
    bool openAndWait(const char* name, Panel* panel)
    {
        if (!app->shell().registry().openByName(QString::fromLatin1(name))) {
            return false;
        }
        return spinUntil([&] { return panel->isOpen() && panel->atRest(); });
    }
    // Writes the window at the three sizes players look at, when asked to.
    void shoot(const QString& name)
    {
        const QString dir = qEnvironmentVariable("LANTERN_SHOT_DIR");
        if (dir.isEmpty()) {
            return;
        }
        const QSize sizes[] = { { 360, 640 }, { 800, 450 }, { 1200, 1600 } };
        const QSize before = window->size();
        for (const QSize& size : sizes) {
            window->resize(size);
            spinUntil([&] { return app->shell().metrics().windowSize() == QSizeF(size); });
            drawn();
            window->grabWindow().save(
                QDir(dir).filePath(QStringLiteral("%1-%2x%3.png").arg(name).arg(size.width()).arg(size.height())));
        }
        window->resize(before);
        spinUntil([&] { return app->shell().metrics().windowSize() == QSizeF(before); });
        drawn();
    }

    lantern::test::QuickProbe probe;
    std::optional<Wired> wired;
};

TEST_F(PvPViewsUiTest, ARemainingChallengeTickedByTouchShowsItsUndoWindowAndThenLeaves)
{
    PvPBPChallengeScript& bp = wired->challenges.battlePass;
    shoot(QStringLiteral("bp-sections"));
    ASSERT_TRUE(openAndWait("bpchecklist", bp.checkList().panel()));
    // The row may go once it has left: the pointer is guarded.
    const QPointer<QQuickItem> tick = waitShown(QStringLiteral("challengeTick"));
    ASSERT_FALSE(tick.isNull());
    shoot(QStringLiteral("bp-remaining"));
    const auto rows = bp.checkList().rows();
    auto* first = [&]() -> BPChallengeCheckPrefabScript* {
        for (QObject* row : rows) {
            if (auto* challenge = qobject_cast<BPChallengeCheckPrefabScript*>(row)) {
                return challenge;
            }
        }
        return nullptr;
    }();
    ASSERT_NE(first, nullptr);
    const QString before = bp.summary().countText();

    ASSERT_TRUE(tap(tick));
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(first->leaving());
    EXPECT_NE(bp.summary().countText(), before) << "the summary counts the tick at once";
    EXPECT_NE(waitShown(QStringLiteral("undoWindow")), nullptr) << "the undo window shows while the row waits";
    shoot(QStringLiteral("bp-undo-window"));

    // Untick and tick again within the window: the wait starts over, so the row stays past the
    // first wait's end and leaves at the end of the second.
    time.advance(2000);
    ASSERT_TRUE(tap(tick));
    EXPECT_FALSE(first->isDone());
    ASSERT_TRUE(tap(tick));
    EXPECT_TRUE(first->leaving());
    time.advance(2000);
    EXPECT_TRUE(first->shown());
    time.advance(1000);
    EXPECT_FALSE(first->shown());
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(spinUntil([&] { return !tick || !tick->isVisible(); })) << "the row that left is still on screen";
}

TEST_F(PvPViewsUiTest, TheValueSheetOfATrackableMarksEveryPartAndTheRowCountsThemInGreen)
{
    PvPBPChallengeScript& bp = wired->challenges.battlePass;
    ASSERT_TRUE(openAndWait("bpchallenges", bp.panel()));
    // The first trackable that has an entry of several values.
    BRTrackableRowScript* multi = nullptr;
    for (int index = 1; index < bp.ddOptions().size() && !multi; ++index) {
        bp.OnDDChange(index);
        for (BRTrackableRowScript* row : bp.trList()) {
            if (row->hasValues() && !row->isDone()) {
                multi = row;
                break;
            }
        }
    }
    ASSERT_NE(multi, nullptr) << "the shipped trackables hold an entry of several values";
    QQuickItem* button = nullptr;
    spinUntil([&] {
        for (QQuickItem* item : items(QStringLiteral("valuesButton"))) {
            if (shownOnScreen(item) && item->parentItem()) {
                button = item;
                return true;
            }
        }
        return false;
    });
    ASSERT_NE(button, nullptr);
    shoot(QStringLiteral("bp-trackables"));
    // The sheet opens for the row tapped; every row of several values opens it the same way.
    multi->Tapped();
    ASSERT_TRUE(spinUntil([&] { return bp.selection().panel()->isOpen() && bp.selection().panel()->atRest(); }));
    QQuickItem* markAll = waitShown(QStringLiteral("markAll"));
    ASSERT_NE(markAll, nullptr);
    shoot(QStringLiteral("bp-value-sheet"));
    ASSERT_TRUE(tap(markAll));
    ASSERT_TRUE(spinUntil([&] { return bp.selection().panel()->atRest() && !bp.selection().panel()->forward(); }));
    EXPECT_TRUE(multi->isDone());
    EXPECT_TRUE(multi->countText().startsWith(QStringLiteral("<color=green>"))) << multi->countText().toStdString();
    // With hide completed on, the done row leaves five seconds after the sheet closed.
    EXPECT_TRUE(multi->shown());
    time.advance(5000);
    EXPECT_FALSE(multi->shown());
}

TEST_F(PvPViewsUiTest, TheMapShowsItsMarkersAndGridAndATappedMarkerIsStoredAsTaken)
{
    MapChestScript& map = wired->map.map;
    prefs->setInt(QStringLiteral("MAP_SHOW_Grid"), 1);
    ASSERT_TRUE(openAndWait("map",
        app->shell()
            .registry()
            .entries()[size_t(app->shell().registry().names().indexOf(QStringLiteral("map")))]
            .panel));
    spinUntil([&] { return map.markers().rowCount() > 200; });
    EXPECT_GT(map.markers().rowCount(), 200) << "the shipped layers hold hundreds of markers";
    EXPECT_TRUE(map.grid().gridVisible());
    shoot(QStringLiteral("map-whole"));

    // Zoomed in to 2x the labels and markers are drawn at half size, so they keep theirs on screen.
    map.zoom().applyPinch(4);
    spinUntil([&] { return map.grid().zoomLevel() == 2; });
    EXPECT_EQ(map.grid().zoomLevel(), 2);
    EXPECT_EQ(map.markers().markerScale(), 0.5);
    shoot(QStringLiteral("map-zoomed"));

    int takeable = -1;
    for (int row = 0; row < map.markers().rowCount() && takeable < 0; ++row) {
        if (map.markers().data(map.markers().index(row), MapMarkerModel::TappableRole).toBool()) {
            takeable = row;
        }
    }
    ASSERT_GE(takeable, 0);
    const QString key = map.markers().data(map.markers().index(takeable), MapMarkerModel::KeyRole).toString();
    map.markers().tap(takeable);
    EXPECT_EQ(prefs->getInt(key, -1), 0) << key.toStdString();

    map.randomLocation().randomAndShow();
    time.advance(5000);
    EXPECT_NE(waitShown(QStringLiteral("landingSpot")), nullptr);
    shoot(QStringLiteral("map-landing"));
}

TEST_F(PvPViewsUiTest, TheArsenalShowsElevenStatisticsAndPagesThroughItems)
{
    PvPWeaponListScript& weapons = wired->map.weapons;
    ASSERT_TRUE(openAndWait("pvpweapons", weapons.panel()));
    ASSERT_TRUE(weapons.bothChosen());
    weapons.wepCat2Changed(1);
    spinUntil([&] { return weapons.stats().rowCount() == 11; });
    EXPECT_EQ(weapons.stats().rowCount(), 11);
    shoot(QStringLiteral("arsenal-weapons"));
    weapons.pickWeapon(true);
    ASSERT_TRUE(spinUntil([&] { return weapons.picker().panel()->isOpen(); }));
    shoot(QStringLiteral("arsenal-picker"));
    app->shell().panels().backPressed();
    ASSERT_TRUE(openAndWait("pvpitems", wired->map.items.panel()));
    wired->map.items.nextItem();
    spinUntil([&] { return wired->map.items.prevVisible(); });
    shoot(QStringLiteral("arsenal-items"));
    EXPECT_TRUE(wired->map.items.prevVisible());
}
