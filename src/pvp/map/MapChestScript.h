#pragma once

#include "app/widgets/ZoomableScrollViewScript.h"
#include "data/MasterDescriptor.h"
#include "images/ImageCacheRequester.h"
#include "pvp/map/MapFilterScript.h"
#include "pvp/map/MapGridScript.h"
#include "pvp/map/MapMarkerModel.h"
#include "pvp/map/RandomLocationScript.h"
#include "pvp/map/Records.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <vector>

namespace lantern {

class Device;
class PrefStore;
class PvPArt;
class Scheduler;

/// The Battle Royale map: the island picture (the shipped one, or a newer one that the master
/// descriptor announced, fetched through the image cache and kept in its file cache), the marker
/// layers with their filter list, the lettered grid and the random landing spot. Everything is
/// built on the first opening and lives for the run; layer choices and taken markers are stored
/// the moment they change.
class MapChestScript : public QObject, public ImageCacheRequester, public MapInfoSink {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its wiring")
    Q_PROPERTY(QString mapSource READ mapSource NOTIFY mapSourceChanged)
    Q_PROPERTY(bool newerPictureShown READ newerPictureShown NOTIFY mapSourceChanged)
    Q_PROPERTY(bool updating READ updating NOTIFY mapSourceChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY mapSourceChanged)
    Q_PROPERTY(int mapVersion READ mapVersion NOTIFY mapSourceChanged)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY loadedChanged)
    Q_PROPERTY(double mapSize READ mapSize CONSTANT)
    Q_PROPERTY(lantern::MapMarkerModel* markers READ markersObject CONSTANT)
    Q_PROPERTY(lantern::MapFilterScript* filter READ filterObject CONSTANT)
    Q_PROPERTY(lantern::MapGridScript* grid READ gridObject CONSTANT)
    Q_PROPERTY(lantern::RandomLocationScript* randomLocation READ randomObject CONSTANT)
    Q_PROPERTY(lantern::ZoomableScrollViewScript* zoom READ zoomObject CONSTANT)
public:
    /// The version of the map picture the app ships.
    static constexpr int kShippedVersion = 28;
    static constexpr const char* kShippedPicture = "Images/Map/island";
    /// The zoom range of the map's view: the whole island across a phone's width up to 5x.
    static constexpr double kMinZoom = 0.5;
    static constexpr double kMaxZoom = 5;
    static constexpr const char* kVersionKey = "DownloadedVersion_Map";
    static constexpr const char* kUrlKey = "DownloadedUrl_Map";
    static constexpr const char* kUpdatingToast = "Map is being updated...";
    static constexpr const char* kFailedStatus
        = "The newer map could not be downloaded; showing the map of version %1.";

    /// How the map reaches the image cache and shows what it delivers: `request` queues a cached
    /// request, `hold` turns a picture into an image source, `release` lets a source go, and
    /// `isPlaceholder` recognises the stand-in the cache delivers for a file that does not decode.
    struct Pictures {
        std::function<void(const QString& url, ImageCacheRequester* requester)> request;
        std::function<QString(const QImage& picture)> hold;
        std::function<void(const QString& source)> release;
        std::function<bool(const QImage& picture)> isPlaceholder;
    };

    MapChestScript(PrefStore& prefs, Device& device, Scheduler& scheduler, PvPArt& art, Pictures pictures,
        RandomLocationScript::Pick pick = {}, QObject* parent = nullptr);
    ~MapChestScript() override;

    /// The marker layers (the data store, after loading "mapmarkers"); their icons are loaded
    /// now so that the first opening does not wait for them. Once the map is built, newer layers
    /// take effect on the next run.
    void SetMarkerData(std::vector<MapMarkerType> layers);
    /// The zoom the map shows at its first opening, centred (clamped to the zoom range).
    void setStartZoom(double scale) { m_startZoom = scale; }
    /// The landing locations (the data store, after loading "maplocations").
    void SetLocations(const QStringList& locations) { m_random.SetData(locations); }
    /// The newest map picture named by the master descriptor.
    void SetRemoteData(const MapInfo& info) override;
    /// The map panel opens: builds everything on the first opening and fetches a newer picture.
    Q_INVOKABLE void loadIfNeeded();
    /// Shows or hides a layer's markers, or the grid ("Grid").
    void SettingUpdated(const QString& markerName, bool show);

    [[nodiscard]] bool isWanted(const QString& urlToLoad) override;
    void onError(const QString& message) override;
    void SpriteLoaded(const QImage& sprite, double width, double height, const QString& loadedUrl) override;

    [[nodiscard]] QString mapSource() const;
    [[nodiscard]] bool newerPictureShown() const { return !m_heldSource.isEmpty(); }
    [[nodiscard]] bool updating() const { return m_updating; }
    /// While a newer picture loads, or after it failed: what the view says above the map.
    [[nodiscard]] QString statusText() const;
    /// The version of the picture shown now.
    [[nodiscard]] int mapVersion() const { return m_shownVersion; }
    [[nodiscard]] bool isLoaded() const { return m_isLoaded; }
    [[nodiscard]] static double mapSize() { return MapChestPrefabScript::kMapSize; }
    [[nodiscard]] const std::vector<MapMarkerType>& markerData() const { return m_markerData; }
    [[nodiscard]] const std::optional<MapInfo>& mapInfo() const { return m_mapInfo; }
    [[nodiscard]] MapMarkerModel& markers() { return m_markers; }
    [[nodiscard]] MapFilterScript& filter() { return m_filter; }
    [[nodiscard]] MapGridScript& grid() { return m_grid; }
    [[nodiscard]] RandomLocationScript& randomLocation() { return m_random; }
    [[nodiscard]] ZoomableScrollViewScript& zoom() { return m_zoom; }

Q_SIGNALS:
    void mapSourceChanged();
    void loadedChanged();

private:
    void load();
    /// Takes a newer version from the descriptor's map info; true when it raised the stored one.
    bool applyMapInfo();
    /// Asks the image cache for the newest known picture when it is newer than the shipped one.
    void requestNewerPicture();
    [[nodiscard]] MapMarkerModel* markersObject() { return &m_markers; }
    [[nodiscard]] MapFilterScript* filterObject() { return &m_filter; }
    [[nodiscard]] MapGridScript* gridObject() { return &m_grid; }
    [[nodiscard]] RandomLocationScript* randomObject() { return &m_random; }
    [[nodiscard]] ZoomableScrollViewScript* zoomObject() { return &m_zoom; }

    PrefStore& m_prefs;
    Device& m_device;
    PvPArt& m_art;
    Pictures m_pictures;
    MapMarkerModel m_markers;
    MapFilterScript m_filter;
    MapGridScript m_grid;
    RandomLocationScript m_random;
    ZoomableScrollViewScript m_zoom;
    double m_startZoom = 1;
    std::vector<MapMarkerType> m_markerData;
    std::optional<MapInfo> m_mapInfo;
    bool m_isLoaded = false;
    bool m_updating = false;
    bool m_failed = false;
    int m_shownVersion = kShippedVersion;
    int m_requestedVersion = kShippedVersion;
    QString m_heldSource;
};

} // namespace lantern
