/*
 * Builds the map once and then routes changes between its parts. Marker layers and map info that
 * arrive before the first opening are only kept; loadIfNeeded then creates the filter rows and
 * markers, sets the start zoom and compares picture versions. Later filter switches come back
 * through SettingUpdated, and the image cache answers a picture request through SpriteLoaded or
 * onError. The stored version and url outlive the run, while the held picture source belongs to
 * this object and has to be released.
 */
#include "pvp/map/MapChestScript.h"

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "pvp/map/MapMarkerFilterSettings.h"
#include "pvp/map/PvPArt.h"

#include <QSet>

namespace lantern {
namespace {
    const QString kCat = QStringLiteral("map");
}

MapChestScript::MapChestScript(PrefStore& prefs, Device& device, Scheduler& scheduler, PvPArt& art, Pictures pictures,
    RandomLocationScript::Pick pick, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_device(device)
    , m_art(art)
    , m_pictures(std::move(pictures))
    , m_markers(prefs)
    , m_filter(prefs, art, this)
    , m_random(scheduler, std::move(pick))
    , m_zoom(scheduler)
{
    // Markers follow the same scale steps as the grid labels, for example 0.5 once the zoom passes
    // 1.5.
    connect(&m_grid, &MapGridScript::zoomLevelChanged, this, [this] { m_markers.setMarkerScale(m_grid.labelScale()); });
    m_zoom.minScale = kMinZoom;
    m_zoom.maxScale = kMaxZoom;
}

MapChestScript::~MapChestScript()
{
    if (!m_heldSource.isEmpty() && m_pictures.release) {
        m_pictures.release(m_heldSource);
    }
}

void MapChestScript::SetMarkerData(std::vector<MapMarkerType> layers)
{
    m_markerData = std::move(layers);
    QSet<QString> warmed;
    for (const MapMarkerType& layer : m_markerData) {
        for (const MapMarkers& group : layer.markers) {
            // Several groups may name the same icon, so the set lets each name be warmed once per
            // call.
            if (!group.icon.isEmpty() && !warmed.contains(group.icon)) {
                warmed.insert(group.icon);
                m_art.warmSharedIcon(group.icon);
            }
        }
    }
}

void MapChestScript::SetRemoteData(const MapInfo& info)
{
    m_mapInfo = info;
    // An announcement that arrives while the map is already built still brings the newer
    // picture in this run.
    if (m_isLoaded && applyMapInfo()) {
        requestNewerPicture();
    }
}

void MapChestScript::loadIfNeeded()
{
    if (m_isLoaded) {
        return;
    }
    load();
    // The wanted scale is passed as a ratio to the current one: going from 0.5 to 1 takes a factor
    // of 2.
    m_zoom.applyPinch(m_startZoom / m_zoom.scale());
    m_zoom.setScrollPos(QPointF(0.5, 0.5));
    // This comes before the request because it may store a newer version and url, which
    // requestNewerPicture reads back. The request follows even when nothing new was stored, since
    // an earlier run may have stored a version whose picture this new object does not hold yet.
    applyMapInfo();
    requestNewerPicture();
}

void MapChestScript::load()
{
    SettingUpdated(QString::fromLatin1(MapMarkerFilterSettings::kGridName),
        m_filter.Show(QString::fromLatin1(MapMarkerFilterSettings::kGridName)));
    m_filter.load(m_markerData);
    m_markers.clear();
    for (const MapMarkerType& layer : m_markerData) {
        m_markers.addLayer(layer.markerName);
        for (const MapMarkers& group : layer.markers) {
            // One icon lookup per group, not per marker.
            const QString icon = group.icon.isEmpty() ? QString() : m_art.sharedIcon(group.icon);
            for (const MapCoord& coord : group.coords) {
                m_markers.addMarker(group, layer, coord, icon);
            }
        }
        // The stored choice is applied after the layer's markers are added, because a marker
        // starts out not shown and addMarker is not handed that choice.
        SettingUpdated(layer.markerName, m_filter.Show(layer));
    }
    // Set before the signal, so that a listener reading isLoaded already sees true.
    m_isLoaded = true;
    Q_EMIT loadedChanged();
}

bool MapChestScript::applyMapInfo()
{
    if (!m_mapInfo) {
        return false;
    }
    // The shipped version is the floor: a stored 26 left by an older install counts as 28, so a
    // remote 28 is not taken as newer.
    const int local = std::max(m_prefs.getInt(QLatin1String(kVersionKey), kShippedVersion), kShippedVersion);
    Log::debug(kCat, QStringLiteral("Local Map Version: ") + QString::number(local));
    Log::debug(kCat, QStringLiteral("Remote Map Version: ") + QString::number(m_mapInfo->version));
    if (local >= m_mapInfo->version) {
        return false;
    }
    // The version is stored before its picture has arrived. A failed download is still tried again
    // in the next run, because requestNewerPicture compares the stored version with the shipped
    // one and not with the picture on show.
    m_prefs.setInt(QLatin1String(kVersionKey), m_mapInfo->version);
    m_prefs.setString(QLatin1String(kUrlKey), m_mapInfo->url);
    m_device.toast(QString::fromLatin1(kUpdatingToast));
    return true;
}

void MapChestScript::requestNewerPicture()
{
    if (m_prefs.getInt(QLatin1String(kVersionKey), kShippedVersion) <= kShippedVersion) {
        return;
    }
    const QString url = m_prefs.getString(QLatin1String(kUrlKey));
    if (url.isEmpty() || !m_pictures.request) {
        return;
    }
    // The state is set and announced before the request goes out, so that an answer delivered
    // during the call is not overwritten afterwards.
    m_updating = true;
    m_failed = false;
    m_requestedVersion = m_prefs.getInt(QLatin1String(kVersionKey), kShippedVersion);
    Q_EMIT mapSourceChanged();
    m_pictures.request(url, this);
}

bool MapChestScript::isWanted(const QString& urlToLoad)
{
    return true;
}

void MapChestScript::onError(const QString& message)
{
    Log::warning(kCat, QStringLiteral("Map Error: ") + message);
    // The held source and the shown version stay as they were, so the map keeps its present
    // picture and statusText can name that version.
    m_updating = false;
    m_failed = true;
    Q_EMIT mapSourceChanged();
}

void MapChestScript::SpriteLoaded(const QImage& sprite, double width, double height, const QString& loadedUrl)
{
    if (!m_pictures.hold) {
        return;
    }
    // A broken file would otherwise put the placeholder icon where the island was, on every run.
    if (sprite.isNull() || (m_pictures.isPlaceholder && m_pictures.isPlaceholder(sprite))) {
        onError(QStringLiteral("the picture at ") + loadedUrl + QStringLiteral(" does not decode"));
        return;
    }
    // The old source is released only after mapSourceChanged has announced the new one, so the
    // view is not left pointing at a released picture.
    const QString previous = m_heldSource;
    m_heldSource = m_pictures.hold(sprite);
    m_updating = false;
    m_failed = false;
    m_shownVersion = m_requestedVersion;
    Q_EMIT mapSourceChanged();
    if (!previous.isEmpty() && m_pictures.release) {
        m_pictures.release(previous);
    }
}

QString MapChestScript::statusText() const
{
    if (m_updating) {
        return QString::fromLatin1(kUpdatingToast);
    }
    if (m_failed) {
        return QString::fromLatin1(kFailedStatus).arg(m_shownVersion);
    }
    return {};
}

QString MapChestScript::mapSource() const
{
    return m_heldSource.isEmpty() ? m_art.shipped(QString::fromLatin1(kShippedPicture)) : m_heldSource;
}

void MapChestScript::SettingUpdated(const QString& markerName, bool show)
{
    if (markerName == QLatin1String(MapMarkerFilterSettings::kGridName)) {
        m_grid.setGridVisible(show);
        return;
    }
    m_markers.setLayerShown(markerName, show);
}

} // namespace lantern
