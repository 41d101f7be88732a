/*
 * Sets up a map whose outside effects land in plain lists, so a test can say what was asked for,
 * held, released or picked. makeMap builds the map on the prefs, device and virtual time inherited
 * from LanternTest, either with recording picture functions or with a set the test passes in.
 * Calling it again stands for the next run of the app: the map is new while the prefs and the
 * lists carry on.
 */
#pragma once

#include "platform/Log.h"
#include "pvp/map/MapChestScript.h"
#include "pvp/map/MapMarkerFilterSettings.h"
#include "support/TestEnv.h"
#include "unit/map/FakePvPArt.h"

#include <memory>

namespace lantern::test {

/// The map on recorded pictures: requests are kept and delivered pictures get numbered sources.
class MapTest : public LanternTest {
protected:
    MapTest() { makeMap(); }

    void makeMap(MapChestScript::Pictures withPictures = {})
    {
        // Assigning straight away would build the new map while the old one still lives; the reset
        // lets the old one finish first.
        map.reset();
        map = std::make_unique<MapChestScript>(*prefs, device, time, art,
            withPictures.request ? std::move(withPictures) : recordedPictures(), [this](int bound) {
                // Records the bound before answering with nextPick, so a test sees how many
                // choices there were.
                picks << bound;
                return nextPick;
            });
    }

    MapChestScript::Pictures recordedPictures()
    {
        return { [this](const QString& url, ImageCacheRequester* requester) { requests << url; },
            [this](const QImage&) {
                held << QStringLiteral("image://test/%1").arg(held.size());
                return held.last();
            },
            [this](const QString& source) { released << source; },
            [](const QImage& picture) { return picture.width() == 1; } };
    }

    static MapMarkerType layer(
        const char* name, const char* consumeKey, std::vector<MapCoord> coords, const char* icon = "chest")
    {
        MapMarkerType type;
        type.markerName = QString::fromUtf8(name);
        type.icon = QString::fromUtf8(icon);
        type.consumeKey = QString::fromUtf8(consumeKey);
        type.markers = { { QString::fromUtf8(icon), std::move(coords) } };
        return type;
    }

    /// Chests (takeable, with a group without icon), ammo boxes (takeable) and vending machines.
    static std::vector<MapMarkerType> layers()
    {
        // Gives rows 0 to 2 for chests, 3 for ammo and 4 to 5 for vending.
        auto chests = layer("Chests", "MAP_S7_CHEST_", { { 100, 200 }, { 638.25, 1535.5 } });
        chests.markers.push_back({ QString(), { { 10, 20 } } });
        return { chests, layer("Ammo Boxes", "MAP_S7_AMMO_", { { 512, 1300 } }, "ammo-box"),
            layer("Vending", "", { { 1563, 602 }, { 1198, 438 } }, "vending-lantern") };
    }

    [[nodiscard]] QStringList shownLayers() const
    {
        QStringList out;
        const MapMarkerModel& model = map->markers();
        for (int row = 0; row < model.rowCount(); ++row) {
            const QString name = model.data(model.index(row), MapMarkerModel::LayerRole).toString();
            // Merges neighbouring rows alone, so a layer split into two blocks would be listed
            // twice.
            if (out.isEmpty() || out.last() != name) {
                out << name;
            }
        }
        return out;
    }

    FakePvPArt art;
    QStringList requests;
    QStringList held;
    QStringList released;
    QList<int> picks;
    int nextPick = 0;
    // Declared last and so destroyed first, while the lists its callbacks write to still exist.
    std::unique_ptr<MapChestScript> map;
};

} // namespace lantern::test
