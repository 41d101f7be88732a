#pragma once

#include "platform/HttpClient.h"

#include <QString>
#include <qcoro/qcorotask.h>

namespace lantern {

class PrefStore;
class Settings;

/// The three requests of the maker's statistics service: a player's Battle Royale statistics, a
/// player's PvE profile and the wins leaderboards. The base address is read again for every
/// request, so a newer address written from the master descriptor takes effect at once.
class StatsClient {
public:
    static constexpr const char* kBaseUrlKey = "brStatsAPIURL";
    static constexpr const char* kDefaultBaseSetting = "statsApiUrl";
    static constexpr const char* kStatsPath = "br/stats/";
    static constexpr const char* kProfilePath = "stw/profile/";
    static constexpr const char* kLeaderboardPath = "br/leaderboard";
    /// What a view says when an answer arrived but is not the document it asked for.
    static constexpr const char* kUnreadableAnswer = "The statistics service sent an answer that could not be read.";

    StatsClient(HttpClient& http, const PrefStore& prefs, const Settings& settings);

    /// POST of `BRStatsRequest{name}` to "br/stats/".
    QCoro::Task<HttpResponse> brStats(QString name);
    /// POST of `BRStatsRequest{name}` to "stw/profile/".
    QCoro::Task<HttpResponse> stwProfile(QString name);
    /// GET of "br/leaderboard".
    QCoro::Task<HttpResponse> leaderboard();

    /// The base address in force now: the remote setting, else the built-in default.
    [[nodiscard]] QString baseUrl() const;
    /// The JSON body for `name`, in UTF-8. Quotes, backslashes, control characters and any
    /// character outside the basic plane are encoded, so every name gives a well-formed body.
    [[nodiscard]] static QByteArray requestBody(const QString& name);
    /// The headers of every POST to the service.
    [[nodiscard]] static HttpHeaders postHeaders();

private:
    QCoro::Task<HttpResponse> postName(QString path, QString name);

    HttpClient& m_http;
    const PrefStore& m_prefs;
    const Settings& m_settings;
};

} // namespace lantern
