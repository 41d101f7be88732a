/*
 * Checks the marker data that ships with the app against the rules the map relies on. The resource
 * is decoded, loaded into a map with empty prefs, and each built marker is inspected for its
 * position and key.
 */
#include "platform/FileStore.h"
#include "platform/Json.h"
#include "unit/map/MapFixture.h"

#include <QSet>

using namespace lantern;

namespace {

template <typename T> std::vector<T> shipped(const char* name)
{
    const auto bytes = FileStore::readResource(QStringLiteral("Data/") + QLatin1String(name));
    // EXPECT lets the function go on, so a missing resource is decoded as empty bytes and ends in
    // an empty list, not a crash.
    EXPECT_TRUE(bytes.has_value()) << name;
    const auto holder = decodeJson<DataHolder<T>>(bytes.value_or(QByteArray()));
    EXPECT_TRUE(holder.has_value()) << name;
    return holder ? holder->data : std::vector<T> {};
}

using ShippedMapTest = lantern::test::MapTest;

} // namespace

TEST_F(ShippedMapTest, EveryShippedMarkerHasAKeyOfItsOwnAndSitsOnThePicture)
{
    const auto layers = shipped<MapMarkerType>("mapmarkers");
    map->SetMarkerData(layers);
    map->loadIfNeeded();
    const auto& markers = map->markers().markers();
    EXPECT_GE(markers.size(), 400u);
    int takeable = 0;
    bool fractional = false;
    QSet<QString> keys;
    for (const MapChestPrefabScript& marker : markers) {
        EXPECT_GE(marker.coord().lat, 0);
        EXPECT_LE(marker.coord().lat, 2048);
        EXPECT_GE(marker.coord().lng, 0);
        EXPECT_LE(marker.coord().lng, 2048);
        fractional = fractional || marker.coord().lat != std::floor(marker.coord().lat);
        if (marker.consumable()) {
            ++takeable;
            // The key is where the taken state is stored, so with a shared key one tap would mark
            // two markers.
            EXPECT_FALSE(keys.contains(marker.consumeKey()))
                << "two markers would share " << marker.consumeKey().toStdString();
            keys.insert(marker.consumeKey());
        }
    }
    EXPECT_GT(takeable, 0);
    // Without both kinds, the key check or the untakeable case would pass untested.
    EXPECT_LT(takeable, int(markers.size())) << "the data has layers of both kinds";
    EXPECT_TRUE(fractional) << "the data has a fractional coordinate for the key rule";
    EXPECT_EQ(map->markers().rowCount(), int(markers.size())) << "a fresh install shows every layer";
}
