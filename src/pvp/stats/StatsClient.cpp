/*
 * Sends the statistics requests and returns the raw HTTP response, leaving status checks and JSON
 * decoding to the caller. Both player lookups go through postName(), which differs between them by
 * path alone; the leaderboard is a plain GET.
 */
#include "pvp/stats/StatsClient.h"

#include "platform/PrefStore.h"
#include "platform/Settings.h"
#include "pvp/stats/Records.h"

namespace lantern {

StatsClient::StatsClient(HttpClient& http, const PrefStore& prefs, const Settings& settings)
    : m_http(http)
    , m_prefs(prefs)
    , m_settings(settings)
{
}

QString StatsClient::baseUrl() const
{
    const QString fallback = m_settings.get(QLatin1String(kDefaultBaseSetting));
    const QString stored = m_prefs.getString(QLatin1String(kBaseUrlKey), fallback);
    // A stored but empty address counts as unset, so it can't produce a URL made of the path
    // alone.
    return stored.isEmpty() ? fallback : stored;
}

QByteArray StatsClient::requestBody(const QString& name)
{
    return encodeJson(BRStatsRequest { name });
}

HttpHeaders StatsClient::postHeaders()
{
    return {
        { QByteArrayLiteral("accept"), QByteArrayLiteral("application/json; charset=UTF-8") },
        { QByteArrayLiteral("content-type"), QByteArrayLiteral("application/json; charset=UTF-8") },
    };
}

// Both strings are taken by value so that the coroutine frame owns them while the request is
// suspended.
QCoro::Task<HttpResponse> StatsClient::postName(QString path, QString name)
{
    // Joined without a separator, and the paths have no leading slash, so the base must end in
    // one.
    const QString url = baseUrl() + path;
    HttpResponse response = co_await m_http.post(url, requestBody(name), postHeaders());
    co_return response;
}

QCoro::Task<HttpResponse> StatsClient::brStats(QString name)
{
    HttpResponse response = co_await postName(QLatin1String(kStatsPath), std::move(name));
    co_return response;
}

QCoro::Task<HttpResponse> StatsClient::stwProfile(QString name)
{
    HttpResponse response = co_await postName(QLatin1String(kProfilePath), std::move(name));
    co_return response;
}

QCoro::Task<HttpResponse> StatsClient::leaderboard()
{
    const QString url = baseUrl() + QLatin1String(kLeaderboardPath);
    HttpResponse response = co_await m_http.get(url);
    co_return response;
}

} // namespace lantern
