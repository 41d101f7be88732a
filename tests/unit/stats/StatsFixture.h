#pragma once

#include "app/DialogPanelScript.h"
#include "pvp/stats/StatsClient.h"
#include "root/App.h"
#include "services/FirebaseControl.h"
#include "support/TestEnv.h"

#include <memory>
#include <nlohmann/json.hpp>

namespace lantern::test {

/// The statistics service's addresses in these tests.
inline const QString kStatsBase = QStringLiteral("https://stats.test/api/");
inline const QString kStatsUrl = kStatsBase + QStringLiteral("br/stats/");
inline const QString kProfileUrl = kStatsBase + QStringLiteral("stw/profile/");
inline const QString kLeaderboardUrl = kStatsBase + QStringLiteral("br/leaderboard");

/// One mode block with `matches` matches and figures derived from `seed`.
inline nlohmann::json modeBlock(const char* name, int matches, int seed = 1)
{
    return { { "name", name }, { "kills", 10 * seed }, { "wins", seed }, { "secondPlace", 2 * seed },
        { "thirdPlace", 3 * seed }, { "score", 1000 * seed }, { "matches", matches }, { "outlived", 50 * seed },
        { "winPercentage", "12.5" }, { "killsPerMatch", "1.25" }, { "killsPerDeath", "2.50" } };
}

/// A "br/stats/" answer for `epicName`; every mode has matches unless `emptyModes` names it.
inline QByteArray statsAnswer(
    const QString& epicName, bool stale = false, const std::vector<std::string>& emptyModes = {})
{
    auto block = [&](const char* mode, int seed) {
        const bool empty = std::find(emptyModes.begin(), emptyModes.end(), mode) != emptyModes.end();
        return modeBlock(mode, empty ? 0 : 20 * seed, seed);
    };
    nlohmann::json answer { { "epicName", epicName.toStdString() }, { "error", "" },
        { "updated", "2026-12-23T09:45:00Z" }, { "stale", stale },
        { "totals",
            { { "totals", block("totals", 5) }, { "solo", block("solo", 1) }, { "duos", block("duos", 2) },
                { "squads", block("squads", 3) }, { "ltm", block("ltm", 4) } } } };
    return QByteArray::fromStdString(answer.dump());
}

inline QByteArray errorAnswer(const char* error)
{
    return QByteArray::fromStdString(nlohmann::json { { "error", error } }.dump());
}

/// Statistics tests: the service answers under `kStatsBase`, analytics is ready, and the app's
/// shared dialog records help and error texts.
class StatsTest : public LanternTest {
protected:
    StatsTest()
    {
        settings.set(QStringLiteral("statsApiUrl"), kStatsBase);
        makeApp();
        client = std::make_unique<StatsClient>(http, *prefs, settings);
    }

    [[nodiscard]] AnalyticsGateway& gateway() { return firebase; }
    [[nodiscard]] DialogPanelScript& dialog() { return app->shell().infoDialog(); }
    /// The names sent in the "br/stats/" requests so far, in order.
    [[nodiscard]] QStringList statsNamesSent() const
    {
        QStringList names;
        for (const auto& request : http.requests()) {
            if (request.path() == kStatsUrl) {
                names << QString::fromStdString(nlohmann::json::parse(request.body.toStdString()).at("name"));
            }
        }
        return names;
    }

    std::unique_ptr<StatsClient> client;
};

} // namespace lantern::test
