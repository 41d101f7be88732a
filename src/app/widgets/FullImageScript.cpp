/*
 * Takes one picture at a time from request to display. loadImage clears the old picture, records
 * the wanted url and passes it to the request callback; the answer comes back through SpriteLoaded
 * or onError. m_urlLoading links the two halves, and the changed signal tells the views to read
 * the new state.
 */
#include "app/widgets/FullImageScript.h"

#include "app/Panel.h"
#include "app/widgets/ZoomableScrollViewScript.h"
#include "platform/AnalyticsGateway.h"
#include "platform/Device.h"
#include "platform/Settings.h"

#include <QUrl>

namespace lantern {

FullImageScript::FullImageScript(Device& device, AnalyticsGateway& analytics, const Settings& settings,
    Pictures pictures, Panel* tweener, QObject* parent)
    : QObject(parent)
    , m_device(device)
    , m_analytics(analytics)
    , m_settings(settings)
    , m_pictures(std::move(pictures))
    , m_tweener(tweener)
{
}

FullImageScript::~FullImageScript()
{
    setPicture({}, 0, 0);
}

// Each change of m_imageSource goes through here, so the source held before is released when it is
// replaced. An empty source just clears the picture.
void FullImageScript::setPicture(const QString& source, double width, double height)
{
    if (!m_imageSource.isEmpty() && m_pictures.release) {
        m_pictures.release(m_imageSource);
    }
    m_imageSource = source;
    m_imageWidth = width;
    m_imageHeight = height;
}

void FullImageScript::loadImage(const QString& sectionName, const QString& url)
{
    m_sectionName = sectionName;
    m_url = url;
    setPicture({}, 0, 0);
    m_infoText = QString::fromLatin1(kDownloading);
    m_infoVisible = true;
    enlarge = true;
    m_urlLoading = url;
    m_shareVisible = !m_device.osDescription().contains(QLatin1String("API-26"));
    Q_EMIT changed();
    // The request follows the state changes because answers are matched against m_urlLoading; a
    // callback that answers at once would otherwise be dropped as late.
    if (m_pictures.request) {
        m_pictures.request(url, this);
    }
    if (m_tweener) {
        m_tweener->open();
    }
}

bool FullImageScript::isWanted(const QString& urlToLoad)
{
    return urlToLoad == m_urlLoading;
}

void FullImageScript::onError(const QString& message)
{
    m_infoText = QString::fromLatin1(kFailed);
    m_infoVisible = true;
    Q_EMIT changed();
}

void FullImageScript::SpriteLoaded(const QImage& sprite, double width, double height, const QString& loadedUrl)
{
    // A late result for a picture the viewer has moved on from.
    if (loadedUrl != m_urlLoading) {
        return;
    }
    // With enlarge set, 1000 by 800 becomes 1500 by 1200. With it off, 3200 by 1000 is halved to
    // 1600 by 500. loadImage switches enlarge back on, so clearing it counts only between that
    // call and the delivery.
    double w = width;
    double h = height;
    if (enlarge) {
        w *= kEnlarge;
        h *= kEnlarge;
    } else if (width > kMaxWidth) {
        const double s = kMaxWidth / width;
        w *= s;
        h *= s;
    }
    setPicture(m_pictures.hold ? m_pictures.hold(sprite) : QString(), w, h);
    m_infoVisible = false;
    if (m_zoom) {
        m_zoom->reset();
    }
    Q_EMIT changed();
}

void FullImageScript::setZoom(ZoomableScrollViewScript* zoom)
{
    m_zoom = zoom;
}

QString FullImageScript::shareUrl() const
{
    // For "guides/week 1.png" this is "week 1.png", which is shared as "week%201.png".
    const QString fileName = m_url.section(QLatin1Char('/'), -1);
    // The file name goes into the query of the shared link; encoding keeps "&" or "#" in it from
    // breaking the link.
    return m_settings.get(QString::fromLatin1(kSharingUrlKey)) + QStringLiteral("f=")
        + QString::fromLatin1(QUrl::toPercentEncoding(fileName));
}

QString FullImageScript::shareSubject() const
{
    return QStringLiteral("Check out this Skarveld ") + m_sectionName + QStringLiteral(" Visual Guide!");
}

void FullImageScript::Share()
{
    m_analytics.Analytic(QStringLiteral("ShareVisualGuide"), QStringLiteral("section"), m_sectionName);
    m_device.share(QString(), shareUrl(), shareSubject());
}

} // namespace lantern
