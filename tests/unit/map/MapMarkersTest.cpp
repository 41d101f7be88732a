/*
 * Follows markers from raw layer data to stored state. The first tests check the static rules for
 * keys, takeable layers and coordinates; the rest run a whole map, where SetMarkerData hands over
 * the layers and loadIfNeeded builds rows and filter entries from them and from the prefs. Taps
 * and filter clicks then change both the model and the prefs, and a second makeMap shows that the
 * prefs alone bring the state back. Row numbers rely on the fixture's layers: chests 0 to 2, ammo
 * 3, vending 4 and 5.
 */
#include "unit/map/MapFixture.h"

using namespace lantern;
using lantern::test::MapTest;

TEST(MapCoordinatesTest, ConsumeKeysWriteEachNumberInItsShortestForm)
{
    MapMarkerType chests;
    chests.consumeKey = QStringLiteral("K");
    const struct {
        double lat, lng;
        const char* key;
    } cases[] = {
        { 512, 1300, "K512.1300" },
        { 100, 200, "K100.200" },
        { 638.25, 1535.5, "K638.25.1535.5" },
        { 0, 2048, "K0.2048" },
        { -0.0, 0.1, "K0.0.1" },
        { 1024.125, 7.75, "K1024.125.7.75" },
        { 1.0 / 3.0, 2, "K0.3333333333333333.2" },
        { 1999.9999999999998, 3, "K1999.9999999999998.3" },
    };
    for (const auto& c : cases) {
        // Keys name stored state, so a change in how numbers are written would lose what players
        // have marked as taken. Whole numbers have no decimal point, negative zero is written as
        // 0, and fractions keep just the digits needed to read back the same double.
        EXPECT_EQ(MapChestPrefabScript::GetConsumeKey(chests, { c.lat, c.lng }), QString::fromUtf8(c.key)) << c.key;
    }
}

TEST(MapCoordinatesTest, OnlyPrefixesLongerThanTwoMakeALayerTakeable)
{
    const struct {
        const char* prefix;
        bool takeable;
    } cases[] = { { "", false }, { "K", false }, { "KK", false }, { "KKK", true }, { "MAP_S7_CHEST_", true } };
    for (const auto& c : cases) {
        MapMarkerType type;
        type.consumeKey = QString::fromUtf8(c.prefix);
        // The length of the prefix decides, not its content: two characters are too few, three are
        // enough.
        EXPECT_EQ(MapChestPrefabScript::isConsumeable(type), c.takeable) << c.prefix;
    }
}

TEST(MapCoordinatesTest, MarkersArePlacedFromTheLowerLeftCorner)
{
    const struct {
        MapCoord coord;
        QPointF local; // from the centre, y up
        QPointF view; // from the top-left corner, y down
    } cases[] = {
        { { 1024, 1024 }, { 0, 0 }, { 1024, 1024 } },
        { { 0, 0 }, { -1024, -1024 }, { 0, 2048 } },
        { { 2048, 2048 }, { 1024, 1024 }, { 2048, 0 } },
        { { 100, 200 }, { -924, -824 }, { 100, 1848 } },
        { { 638.25, 1535.5 }, { -385.75, 511.5 }, { 638.25, 512.5 } },
    };
    for (const auto& c : cases) {
        // The first number of a coordinate runs to the right and the second one up, whatever their
        // names suggest. For (100, 200) that gives 100 - 1024 = -924 and 200 - 1024 = -824.
        EXPECT_EQ(MapChestPrefabScript::localPosition(c.coord), c.local);
        // The view keeps the first number and flips the second: 2048 - 200 = 1848.
        EXPECT_EQ(MapChestPrefabScript::viewPosition(c.coord), c.view);
    }
}

TEST_F(MapTest, MarkerIconsAreWarmedWhenTheDataArrives)
{
    map->SetMarkerData(layers());
    // Each icon is warmed once although the layer and its marker group both name it, and the chest
    // group without an icon adds no entry.
    EXPECT_EQ(art.warmed,
        (QStringList { QStringLiteral("chest"), QStringLiteral("ammo-box"), QStringLiteral("vending-lantern") }));
    EXPECT_FALSE(map->isLoaded());
    EXPECT_EQ(map->markers().rowCount(), 0) << "nothing is built before the map opens";
}

TEST_F(MapTest, AFreshInstallShowsEveryLayerAndHidesTheGrid)
{
    map->SetMarkerData(layers());
    map->loadIfNeeded();
    EXPECT_TRUE(map->isLoaded());
    EXPECT_FALSE(map->grid().gridVisible());
    EXPECT_EQ(shownLayers(),
        (QStringList { QStringLiteral("Chests"), QStringLiteral("Ammo Boxes"), QStringLiteral("Vending") }));
    const MapMarkerModel& model = map->markers();
    // Three chests, one ammo box and two vending machines.
    ASSERT_EQ(model.rowCount(), 6);
    EXPECT_EQ(model.data(model.index(0), MapMarkerModel::XRole).toDouble(), 100);
    EXPECT_EQ(model.data(model.index(0), MapMarkerModel::YRole).toDouble(), 1848);
    EXPECT_EQ(model.data(model.index(0), MapMarkerModel::IconRole).toString(), QStringLiteral("shared:chest"));
    EXPECT_EQ(model.data(model.index(2), MapMarkerModel::IconRole).toString(), QString())
        << "a group without icon keeps the marker's own picture";
    EXPECT_TRUE(model.data(model.index(0), MapMarkerModel::TappableRole).toBool());
    // Row 4 is the first vending machine, whose layer has an empty key prefix.
    EXPECT_FALSE(model.data(model.index(4), MapMarkerModel::TappableRole).toBool());

    auto rows = map->filter().rows();
    ASSERT_EQ(rows.size(), 3);
    auto* chests = qobject_cast<MapMarkerFilterSettings*>(rows[0]);
    auto* vending = qobject_cast<MapMarkerFilterSettings*>(rows[2]);
    // The hint about tapping is added to the titles of takeable layers; vending keeps its bare
    // name.
    EXPECT_EQ(chests->title(), QStringLiteral("Chests (Tap items on map to track state)"));
    EXPECT_EQ(vending->title(), QStringLiteral("Vending"));
    EXPECT_EQ(chests->icon(), QStringLiteral("shared:chest"));
    EXPECT_TRUE(chests->active());
    EXPECT_EQ(chests->opacity(), 1.0);
    // With nothing stored, layers start switched on but the grid starts switched off.
    EXPECT_FALSE(map->filter().gridRow()->active());
    EXPECT_EQ(map->filter().gridRow()->opacity(), 0.5);
    // Three layer rows and the grid row of 130, margins 20 + 20, spacing 10 each.
    EXPECT_DOUBLE_EQ(map->filter().contentHeight(), 4 * 130 + 40 + 4 * 10);
}

TEST_F(MapTest, ATakenMarkerIsStoredAndShownHalfTransparent)
{
    map->SetMarkerData(layers());
    map->loadIfNeeded();
    MapMarkerModel& model = map->markers();
    EXPECT_EQ(model.data(model.index(0), MapMarkerModel::OpacityRole).toDouble(), 1.0);

    model.tap(0);
    // The stored value says whether the marker is still there: 0 is taken, 1 is not. The default
    // of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs->getInt(QStringLiteral("MAP_S7_CHEST_100.200"), -1), 0);
    EXPECT_EQ(model.data(model.index(0), MapMarkerModel::OpacityRole).toDouble(), 0.5);
    EXPECT_FALSE(model.data(model.index(0), MapMarkerModel::ActiveRole).toBool());
    model.tap(0);
    EXPECT_EQ(prefs->getInt(QStringLiteral("MAP_S7_CHEST_100.200"), -1), 1);
    EXPECT_EQ(model.data(model.index(0), MapMarkerModel::OpacityRole).toDouble(), 1.0);

    // A stored value other than 0 or 1 reads as taken and becomes 1 on the next tap.
    prefs->setInt(QStringLiteral("MAP_S7_CHEST_638.25.1535.5"), 7);
    // Markers read their stored state while they are built, so the 7 takes effect with a new map.
    makeMap();
    map->SetMarkerData(layers());
    map->loadIfNeeded();
    EXPECT_EQ(map->markers().data(map->markers().index(1), MapMarkerModel::OpacityRole).toDouble(), 0.5);
    map->markers().tap(1);
    EXPECT_EQ(prefs->getInt(QStringLiteral("MAP_S7_CHEST_638.25.1535.5")), 1);

    // Markers of a layer that cannot be taken ignore taps and store nothing.
    map->markers().tap(4);
    // With an empty prefix the key would be the bare coordinates, so this is the name a wrongly
    // stored tap would have.
    EXPECT_FALSE(prefs->hasKey(QStringLiteral("1563.602")));
    EXPECT_EQ(map->markers().data(map->markers().index(4), MapMarkerModel::OpacityRole).toDouble(), 1.0);
}

TEST_F(MapTest, LayerTogglesMoveWholeBlocksAndAreStored)
{
    map->SetMarkerData(layers());
    map->loadIfNeeded();
    MapMarkerModel& model = map->markers();
    // The row ranges are recorded because a view follows these signals: a wrong range would leave
    // it out of step with the model even if the final rows were right.
    QList<QPair<int, int>> removed;
    QList<QPair<int, int>> inserted;
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex&, int first, int last) {
        removed.append({ first, last });
    });
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int last) {
        inserted.append({ first, last });
    });

    auto* ammo = qobject_cast<MapMarkerFilterSettings*>(map->filter().rows()[1]);
    ammo->Clicked();
    // The key holds the layer's name as it stands, space included, so renaming a layer drops the
    // stored choice.
    EXPECT_EQ(prefs->getInt(QStringLiteral("MAP_SHOW_Ammo Boxes"), -1), 0);
    EXPECT_FALSE(ammo->active());
    EXPECT_EQ(removed, (QList<QPair<int, int>> { { 3, 3 } }));
    EXPECT_EQ(shownLayers(), (QStringList { QStringLiteral("Chests"), QStringLiteral("Vending") }));

    auto* chests = qobject_cast<MapMarkerFilterSettings*>(map->filter().rows()[0]);
    chests->Clicked();
    // All three chests go in one removal, including the one from the group without an icon.
    EXPECT_EQ(removed.last(), (QPair<int, int> { 0, 2 }));
    EXPECT_EQ(model.rowCount(), 2);

    ammo->Clicked();
    // The insert position counts the visible rows of earlier layers. Chests are hidden, so the
    // ammo box returns at row 0 and not at its old row 3.
    EXPECT_EQ(inserted, (QList<QPair<int, int>> { { 0, 0 } })) << "before the vending markers";
    EXPECT_EQ(shownLayers(), (QStringList { QStringLiteral("Ammo Boxes"), QStringLiteral("Vending") }));

    // Asking for the state a layer is already in changes nothing.
    map->SettingUpdated(QStringLiteral("Vending"), true);
    // Inserting again here would show each vending machine twice.
    EXPECT_EQ(inserted.size(), 1);

    map->filter().gridRow()->Clicked();
    EXPECT_TRUE(map->grid().gridVisible());
    EXPECT_EQ(prefs->getInt(QStringLiteral("MAP_SHOW_Grid"), -1), 1);

    // The choices hold on the next run.
    makeMap();
    // The data is handed over again because just the choices are stored, not the markers.
    map->SetMarkerData(layers());
    map->loadIfNeeded();
    EXPECT_EQ(shownLayers(), (QStringList { QStringLiteral("Ammo Boxes"), QStringLiteral("Vending") }));
    EXPECT_TRUE(map->grid().gridVisible());
}

TEST_F(MapTest, TheMapIsBuiltOnceAndLaterMarkerDataWaitsForTheNextRun)
{
    map->SetMarkerData(layers());
    map->loadIfNeeded();
    map->SetMarkerData({ layer("Only", "", { { 1, 1 } }) });
    map->loadIfNeeded();
    // The second loadIfNeeded finds the map already built and leaves the six rows and three filter
    // entries alone.
    EXPECT_EQ(map->markers().rowCount(), 6);
    EXPECT_EQ(map->filter().rows().size(), 3);
}

TEST_F(MapTest, ALayerWithoutMarkersHasNothingToShowOrHide)
{
    auto data = layers();
    data.push_back(layer("Empty", "", {}));
    map->SetMarkerData(data);
    map->loadIfNeeded();
    EXPECT_EQ(map->filter().rows().size(), 4);
    // The layer still has a filter entry, but its block is empty. Qt's row signals need a last row
    // that is not below the first, so an empty block must not be announced.
    qobject_cast<MapMarkerFilterSettings*>(map->filter().rows()[3])->Clicked();
    EXPECT_EQ(map->markers().rowCount(), 6);
}

TEST_F(MapTest, MarkersShrinkWithTheGridLabelsAndSayWhereTheyAre)
{
    map->SetMarkerData(layers());
    map->loadIfNeeded();
    MapMarkerModel& model = map->markers();
    // Reads through the model each time, so it sees the scale of that moment.
    const auto scaleOf = [&](int row) { return model.data(model.index(row), MapMarkerModel::ScaleRole).toDouble(); };
    EXPECT_EQ(scaleOf(0), 1);
    // The grid passes its label scale on to the markers; no call to the model is needed.
    map->grid().viewportChanged(0, 0, 2);
    EXPECT_EQ(scaleOf(0), 0.5);
    // The last row is checked too, since the scale has to reach the whole model.
    EXPECT_EQ(scaleOf(model.rowCount() - 1), 0.5);
    map->grid().viewportChanged(0, 0, 4);
    EXPECT_EQ(scaleOf(0), 0.25);

    // (100, 200) from the lower-left corner is 1848 from the top: column B, row 25.
    EXPECT_EQ(MapMarkerModel::cellName(QPointF(100, 1848)), QStringLiteral("B25"));
    // The 26 columns end at 2002, so 2047 would be in a 27th and is held at Z.
    EXPECT_EQ(MapMarkerModel::cellName(QPointF(2047, 0)), QStringLiteral("Z1")) << "the edge belongs to the last cell";
    const QString said = model.data(model.index(0), MapMarkerModel::DescriptionRole).toString();
    EXPECT_TRUE(said.endsWith(QStringLiteral(" at B25, not taken"))) << said.toStdString();
    model.tap(0);
    // The text follows the tap at once, because it is made from the marker's current state.
    EXPECT_TRUE(
        model.data(model.index(0), MapMarkerModel::DescriptionRole).toString().endsWith(QStringLiteral(", taken")));
}
