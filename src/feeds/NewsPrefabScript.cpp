/*
 * Holds one news row's article and answers a tap on it: the tap is reported with the article's
 * type, then the address is opened. The row must be given its article through init before a tap or
 * a property read means anything.
 */
#include "feeds/NewsPrefabScript.h"

#include "platform/AnalyticsGateway.h"
#include "platform/Device.h"

namespace lantern {

NewsPrefabScript::NewsPrefabScript(AnalyticsGateway& analytics, Device& device, QObject* parent)
    : QObject(parent)
    , m_analytics(analytics)
    , m_device(device)
{
}

void NewsPrefabScript::init(const NewsArticle& article)
{
    m_article = article;
}

QString NewsPrefabScript::targetUrl() const
{
    // Other types open their address untouched. An insider address ending in "/a" gets "?" before
    // the parameter, and one ending in "/a?x=1" gets "&".
    if (m_article.type != QLatin1String(kInsiderType)) {
        return m_article.url;
    }
    // An address that already has a query gets the parameter as one more pair.
    const QChar joiner = m_article.url.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?');
    return m_article.url + joiner + QString::fromLatin1(kTrackingParameter);
}

void NewsPrefabScript::clicked()
{
    m_analytics.Analytic(QStringLiteral("ViewNews"), QStringLiteral("type"), m_article.type);
    m_device.openUrl(targetUrl());
}

} // namespace lantern
