#include "platform/Settings.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace lantern {
namespace {

// The one table of defaults. The maker's hosts use the reserved ".example" domain: a real build
// sets them through a settings file.
const QList<QPair<QString, QString>>& defaults()
{
    static const QList<QPair<QString, QString>> table = {
        // Roots, moved together by --server.
        {QStringLiteral("contentRoot"), QStringLiteral("https://content.skarveld.example/")},
        {QStringLiteral("secondServerRoot"), QStringLiteral("https://qorvu.skarveld.example/")},
        {QStringLiteral("statsRoot"), QStringLiteral("https://api.skarveld.example/")},
        {QStringLiteral("shopRoot"), QStringLiteral("https://shop-provider.example/")},
        {QStringLiteral("webRoot"), QStringLiteral("https://skarveld-lantern.example/")},
        {QStringLiteral("storageRoot"), QStringLiteral("https://storage.skarveld.example/")},
        {QStringLiteral("cdnRoot"), QStringLiteral("https://cdn.skarveld.example/")},

        // Content server and update pipeline.
        {QStringLiteral("contentBaseUrl"), QStringLiteral("${contentRoot}app-data/")},
        // "prod" or "beta": the folder of the master descriptor, its data files and patch notes.
        {QStringLiteral("contentChannel"), QStringLiteral("prod")},
        {QStringLiteral("cosmeticsVersionUrl"), QStringLiteral("${storageRoot}cosmetics/cosmetics-version2.json")},
        {QStringLiteral("cosmeticsMajorUrl"), QStringLiteral("${contentBaseUrl}prod/cosmetics-major.json")},
        {QStringLiteral("cosmeticsMinorUrl"), QStringLiteral("${contentBaseUrl}prod/cosmetics-minor.json")},
        {QStringLiteral("cosmeticsUpcomingUrl"), QStringLiteral("${contentBaseUrl}prod/cosmetics-upcoming.json")},
        {QStringLiteral("eternalsBaseUrl"), QStringLiteral("${secondServerRoot}eternals/")},
        {QStringLiteral("socialDataUrl"), QStringLiteral("${secondServerRoot}app-data/qorvudev.json")},
        {QStringLiteral("contactImgBaseUrl"), QStringLiteral("${secondServerRoot}app-data/")},
        {QStringLiteral("iconBaseUrl"), QStringLiteral("${contentBaseUrl}icons/")},

        // Web features.
        {QStringLiteral("missionFeedUrl"), QStringLiteral("${contentBaseUrl}prod/missiondata.json")},
        {QStringLiteral("missionBackupUrl"), QStringLiteral("${statsRoot}api/stw/missions/cache")},
        {QStringLiteral("llamaUrl"), QStringLiteral("${contentBaseUrl}prod/llama.json")},
        {QStringLiteral("newsUrl"), QStringLiteral("${contentBaseUrl}prod/news.json")},
        {QStringLiteral("statsApiUrl"), QStringLiteral("${statsRoot}api/")},
        {QStringLiteral("shopApiUrl"), QStringLiteral("${shopRoot}shop/api/shop")},
        {QStringLiteral("shopApiKey"), QString()},
        {QStringLiteral("shopImageHost"), QStringLiteral("media.shop-provider.example")},
        {QStringLiteral("webBaseUrl"), QStringLiteral("${webRoot}web/")},
        {QStringLiteral("historyUrl"), QStringLiteral("${webBaseUrl}api/history")},
        {QStringLiteral("shopDeepLinkUrl"), QStringLiteral("${webBaseUrl}shop")},
        {QStringLiteral("appShareUrl"), QStringLiteral("${webBaseUrl}share")},
        {QStringLiteral("guideShareUrl"), QStringLiteral("${webBaseUrl}guide/?")},
        {QStringLiteral("ytLinkBaseUrl"), QStringLiteral("https://videos.skarveld.example/v/")},

        // Store pages and outbound links.
        {QStringLiteral("iosStoreUrl"), QStringLiteral("https://apps.skarveld.example/ios/skarveld-lantern")},
        {QStringLiteral("androidStoreUrl"), QStringLiteral("https://apps.skarveld.example/android/skarveld-lantern")},
        {QStringLiteral("officialMobileUrl"), QStringLiteral("https://skarveld.example/mobile")},
        {QStringLiteral("privacyPolicyUrl"), QStringLiteral("${webRoot}privacy")},
        {QStringLiteral("patreonUrl"), QStringLiteral("https://crowdfunding.example/qorvudev")},
        {QStringLiteral("discordUrl"), QStringLiteral("https://chat.skarveld.example/invite/lantern")},
        {QStringLiteral("supportMail"), QStringLiteral("support@skarveld-lantern.example")},
        {QStringLiteral("emotesIosUrl"), QStringLiteral("https://apps.skarveld.example/ios/emotes")},
        {QStringLiteral("emotesAndroidUrl"), QStringLiteral("https://apps.skarveld.example/android/emotes")},
        {QStringLiteral("pixelsIosUrl"), QStringLiteral("https://apps.skarveld.example/ios/pixels")},
        {QStringLiteral("pixelsAndroidUrl"), QStringLiteral("https://apps.skarveld.example/android/pixels")},
        {QStringLiteral("adAppId"), QStringLiteral("lantern-desktop")},
        // The store page the desktop's review prompt opens.
        {QStringLiteral("reviewStoreUrl"), QStringLiteral("${androidStoreUrl}")},

        // Video ads: "none" (the desktop has no ad service) or "demo" (placeholder ads played in
        // the app, with these lengths and this loading delay).
        {QStringLiteral("adService"), QStringLiteral("none")},
        {QStringLiteral("adDemoLoadMs"), QStringLiteral("1500")},
        {QStringLiteral("adDemoVideoSeconds"), QStringLiteral("15")},
        {QStringLiteral("adDemoRewardedSeconds"), QStringLiteral("30")},

        // Tunables.
        {QStringLiteral("httpTimeoutMs"), QStringLiteral("20000")},
        {QStringLiteral("httpMaxBytes"), QStringLiteral("33554432")},
        {QStringLiteral("updateLogging"), QStringLiteral("1")},
        {QStringLiteral("imageDebugLog"), QStringLiteral("0")},
        // The tab the mission panel shows first: 0 alerts, 1 storms, 2 group missions.
        {QStringLiteral("missionsStartTab"), QStringLiteral("0")},
    };
    return table;
}

const QRegularExpression& referencePattern()
{
    static const QRegularExpression re(QStringLiteral(R"(\$\{([A-Za-z0-9_]+)\})"));
    return re;
}

} // namespace

Settings::Settings()
{
    for (const auto& [key, value] : defaults()) {
        m_values.insert(key, value);
    }
}

QString Settings::get(const QString& key) const
{
    QString value = m_values.value(key);
    // Expand references; the depth bound keeps a settings file with a cycle from hanging the app.
    for (int depth = 0; depth < 8 && value.contains(QLatin1String("${")); ++depth) {
        QString expanded;
        qsizetype last = 0;
        auto it = referencePattern().globalMatch(value);
        while (it.hasNext()) {
            const auto match = it.next();
            expanded += value.mid(last, match.capturedStart() - last);
            expanded += m_values.value(match.captured(1));
            last = match.capturedEnd();
        }
        expanded += value.mid(last);
        value = expanded;
    }
    return value;
}

int Settings::getInt(const QString& key) const
{
    return get(key).toInt();
}

void Settings::set(const QString& key, const QString& value)
{
    m_values.insert(key, value);
}

QStringList Settings::keys() const
{
    QStringList list = m_values.keys();
    list.sort();
    return list;
}

bool Settings::loadFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("Cannot read settings file %1: %2").arg(path, file.errorString());
        return false;
    }
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!doc.isObject()) {
        if (error) *error = QStringLiteral("Settings file %1 is not a JSON object: %2").arg(path, parseError.errorString());
        return false;
    }
    const QJsonObject object = doc.object();
    // Check every key before applying any, so a refused file changes nothing.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!m_values.contains(it.key())) {
            if (error) *error = QStringLiteral("Unknown setting \"%1\" in %2").arg(it.key(), path);
            return false;
        }
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        m_values.insert(it.key(), it.value().isString() ? it.value().toString() : it.value().toVariant().toString());
    }
    return true;
}

void Settings::setServerBase(QString base)
{
    if (!base.endsWith(QLatin1Char('/'))) {
        base += QLatin1Char('/');
    }
    // One local server plays every host: the content server, the second server, the statistics
    // service, the shop provider, the web site, the storage bucket and the picture host.
    set(QStringLiteral("contentRoot"), base);
    set(QStringLiteral("secondServerRoot"), base);
    set(QStringLiteral("statsRoot"), base);
    set(QStringLiteral("shopRoot"), base);
    set(QStringLiteral("webRoot"), base);
    set(QStringLiteral("storageRoot"), base);
    set(QStringLiteral("cdnRoot"), base + QStringLiteral("cdn/"));
}

QString Settings::appVersion()
{
    return QStringLiteral(LANTERN_VERSION);
}

} // namespace lantern
