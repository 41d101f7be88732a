#include "platform/Settings.h"

#include "platform/Log.h"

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
            { QStringLiteral("contentRoot"), QStringLiteral("https://content.skarveld.example/") },
            { QStringLiteral("secondServerRoot"), QStringLiteral("https://qorvu.skarveld.example/") },
            { QStringLiteral("statsRoot"), QStringLiteral("https://api.skarveld.example/") },
            { QStringLiteral("shopRoot"), QStringLiteral("https://shop-provider.example/") },
            { QStringLiteral("webRoot"), QStringLiteral("https://skarveld-lantern.example/") },
            { QStringLiteral("storageRoot"), QStringLiteral("https://storage.skarveld.example/") },
            { QStringLiteral("cdnRoot"), QStringLiteral("https://cdn.skarveld.example/") },

            // Content server and update pipeline.
            { QStringLiteral("contentBaseUrl"), QStringLiteral("${contentRoot}app-data/") },
            // "prod" or "beta": the folder of the master descriptor, its data files and patch notes.
            { QStringLiteral("contentChannel"), QStringLiteral("prod") },
            { QStringLiteral("cosmeticsVersionUrl"),
                QStringLiteral("${storageRoot}cosmetics/cosmetics-version2.json") },
            { QStringLiteral("cosmeticsMajorUrl"), QStringLiteral("${contentBaseUrl}prod/cosmetics-major.json") },
            { QStringLiteral("cosmeticsMinorUrl"), QStringLiteral("${contentBaseUrl}prod/cosmetics-minor.json") },
            { QStringLiteral("cosmeticsUpcomingUrl"), QStringLiteral("${contentBaseUrl}prod/cosmetics-upcoming.json") },
            { QStringLiteral("eternalsBaseUrl"), QStringLiteral("${secondServerRoot}eternals/") },
            { QStringLiteral("socialDataUrl"), QStringLiteral("${secondServerRoot}app-data/qorvudev.json") },
            { QStringLiteral("contactImgBaseUrl"), QStringLiteral("${secondServerRoot}app-data/") },
            { QStringLiteral("iconBaseUrl"), QStringLiteral("${contentBaseUrl}icons/") },

            // Web features.
            { QStringLiteral("missionFeedUrl"), QStringLiteral("${contentBaseUrl}prod/missiondata.json") },
            { QStringLiteral("missionBackupUrl"), QStringLiteral("${statsRoot}api/stw/missions/cache") },
            { QStringLiteral("llamaUrl"), QStringLiteral("${contentBaseUrl}prod/llama.json") },
            { QStringLiteral("newsUrl"), QStringLiteral("${contentBaseUrl}prod/news.json") },
            { QStringLiteral("statsApiUrl"), QStringLiteral("${statsRoot}api/") },
            { QStringLiteral("shopApiUrl"), QStringLiteral("${shopRoot}shop/api/shop") },
            { QStringLiteral("shopApiKey"), QString() },
            { QStringLiteral("shopImageHost"), QStringLiteral("media.shop-provider.example") },
            // The item-shop data provider's own web page, credited beside the catalogue.
            { QStringLiteral("shopProviderPageUrl"), QStringLiteral("${shopRoot}") },
            { QStringLiteral("webBaseUrl"), QStringLiteral("${webRoot}web/") },
            { QStringLiteral("historyUrl"), QStringLiteral("${webBaseUrl}api/history") },
            { QStringLiteral("shopDeepLinkUrl"), QStringLiteral("${webBaseUrl}shop") },
            { QStringLiteral("appShareUrl"), QStringLiteral("${webBaseUrl}share") },
            { QStringLiteral("shopShareUrl"), QStringLiteral("${webBaseUrl}itemshop") },
            // A shared cosmetic's link: this, then kind-message-id (see the detail dialog).
            { QStringLiteral("cosmeticShareUrl"), QStringLiteral("${webBaseUrl}sharing?code=") },
            { QStringLiteral("guideShareUrl"), QStringLiteral("${webBaseUrl}guide/?") },
            { QStringLiteral("ytLinkBaseUrl"), QStringLiteral("https://videos.skarveld.example/v/") },
            // The video site's watch page: the prefix + "watch?v=" + the video's id.
            { QStringLiteral("videoWatchBaseUrl"), QStringLiteral("https://videos.skarveld.example/") },
            // Push messages: an ntfy server (open protocol); the local content server plays one here.
            { QStringLiteral("pushServerUrl"), QStringLiteral("${contentRoot}push/") },

            // Store pages and outbound links.
            { QStringLiteral("iosStoreUrl"), QStringLiteral("https://apps.skarveld.example/ios/skarveld-lantern") },
            { QStringLiteral("androidStoreUrl"),
                QStringLiteral("https://apps.skarveld.example/android/skarveld-lantern") },
            { QStringLiteral("officialMobileUrl"), QStringLiteral("https://skarveld.example/mobile") },
            { QStringLiteral("privacyPolicyUrl"), QStringLiteral("${webRoot}privacy") },
            { QStringLiteral("patreonUrl"), QStringLiteral("https://crowdfunding.example/qorvudev") },
            { QStringLiteral("discordUrl"), QStringLiteral("https://chat.skarveld.example/invite/lantern") },
            { QStringLiteral("supportMail"), QStringLiteral("support@skarveld-lantern.example") },
            { QStringLiteral("emotesIosUrl"), QStringLiteral("https://apps.skarveld.example/ios/emotes") },
            { QStringLiteral("emotesAndroidUrl"), QStringLiteral("https://apps.skarveld.example/android/emotes") },
            { QStringLiteral("pixelsIosUrl"), QStringLiteral("https://apps.skarveld.example/ios/pixels") },
            { QStringLiteral("pixelsAndroidUrl"), QStringLiteral("https://apps.skarveld.example/android/pixels") },
            { QStringLiteral("adAppId"), QStringLiteral("lantern-desktop") },
            // The store page the desktop's review prompt opens.
            { QStringLiteral("reviewStoreUrl"), QStringLiteral("${androidStoreUrl}") },

            // Video ads: "none" (the desktop has no ad service) or "demo" (placeholder ads played in
            // the app, with these lengths and this loading delay).
            { QStringLiteral("adService"), QStringLiteral("none") },
            { QStringLiteral("adDemoLoadMs"), QStringLiteral("1500") },
            { QStringLiteral("adDemoVideoSeconds"), QStringLiteral("15") },
            { QStringLiteral("adDemoRewardedSeconds"), QStringLiteral("30") },

            // Tunables.
            { QStringLiteral("httpTimeoutMs"), QStringLiteral("20000") },
            { QStringLiteral("httpMaxBytes"), QStringLiteral("33554432") },
            { QStringLiteral("updateLogging"), QStringLiteral("1") },
            { QStringLiteral("imageDebugLog"), QStringLiteral("0") },
            // The tab the mission panel shows first: 0 alerts, 1 storms, 2 group missions.
            { QStringLiteral("missionsStartTab"), QStringLiteral("0") },
            // Push stream reconnection: the first delay, doubling up to the bound; a stream silent
            // for longer than pushSilenceMs (servers send keepalives) is reopened.
            { QStringLiteral("pushRetryMinMs"), QStringLiteral("2000") },
            { QStringLiteral("pushRetryMaxMs"), QStringLiteral("300000") },
            { QStringLiteral("pushSilenceMs"), QStringLiteral("90000") },
            // 1 in a development run: incoming deep links are then not handled.
            { QStringLiteral("developmentEnvironment"), QStringLiteral("0") },
            // The size of all text relative to the platform's default, as a phone's font-size setting
            // does (0.75 to 2).
            { QStringLiteral("fontScale"), QStringLiteral("1") },
            // The map's zoom at its first opening, in percent of the picture's own size: 50 shows
            // the whole island across the screen's width.
            { QStringLiteral("mapStartZoom"), QStringLiteral("50") },
        };
        return table;
    }

    /// The roots every maker and provider address is built on, which --server moves together.
    constexpr const char* kRoots[]
        = { "contentRoot", "secondServerRoot", "statsRoot", "shopRoot", "webRoot", "storageRoot", "cdnRoot" };

    QString defaultOf(const QString& key)
    {
        for (const auto& [name, value] : defaults()) {
            if (name == key) {
                return value;
            }
        }
        return {};
    }

    /// The numeric settings and the whole numbers each accepts.
    struct NumericRange {
        const char* key;
        qint64 min;
        qint64 max;
    };
    constexpr NumericRange kNumericRanges[] = {
        // A timeout of 0 would switch it off, and a hanging feed would then never fail over.
        { "httpTimeoutMs", 100, 600'000 },
        { "httpMaxBytes", 1024, qint64(1) << 30 },
        { "updateLogging", 0, 1 },
        { "imageDebugLog", 0, 1 },
        { "missionsStartTab", 0, 2 },
        { "mapStartZoom", 5, 400 },
        // A push retry below 100 ms would reconnect in a tight loop against a server that is down.
        { "pushRetryMinMs", 100, 3'600'000 },
        { "pushRetryMaxMs", 100, 86'400'000 },
        { "pushSilenceMs", 1000, 3'600'000 },
        { "developmentEnvironment", 0, 1 },
    };

    const NumericRange* numericRange(const QString& key)
    {
        for (const NumericRange& range : kNumericRanges) {
            if (key == QLatin1String(range.key)) {
                return &range;
            }
        }
        return nullptr;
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
    QString value;
    QString error;
    if (!expand(m_values.value(key), 0, value, &error)) {
        Log::error(QStringLiteral("settings"), QStringLiteral("Setting \"%1\" not used: %2").arg(key, error));
        return QString();
    }
    return value;
}

bool Settings::expand(const QString& value, int depth, QString& out, QString* error) const
{
    qsizetype last = 0;
    auto it = referencePattern().globalMatch(value);
    while (it.hasNext()) {
        const auto match = it.next();
        out += QStringView(value).mid(last, match.capturedStart() - last);
        last = match.capturedEnd();
        if (depth >= kMaxReferenceDepth) {
            if (error)
                *error = QStringLiteral("references nested more than %1 deep or in a cycle").arg(kMaxReferenceDepth);
            return false;
        }
        if (!expand(m_values.value(match.captured(1)), depth + 1, out, error)) {
            return false;
        }
        if (out.size() > kMaxExpandedLength) {
            if (error) *error = QStringLiteral("expands past %1 characters").arg(kMaxExpandedLength);
            return false;
        }
    }
    out += QStringView(value).mid(last);
    if (out.size() > kMaxExpandedLength) {
        if (error) *error = QStringLiteral("expands past %1 characters").arg(kMaxExpandedLength);
        return false;
    }
    return true;
}

bool Settings::checkExpansions(QString* error) const
{
    for (const QString& key : keys()) {
        QString value;
        QString why;
        if (!expand(m_values.value(key), 0, value, &why)) {
            if (error) *error = QStringLiteral("Setting \"%1\" %2").arg(key, why);
            return false;
        }
    }
    return true;
}

int Settings::getInt(const QString& key) const
{
    bool ok = false;
    const qint64 value = get(key).toLongLong(&ok);
    const NumericRange* range = numericRange(key);
    if (!ok || (range && (value < range->min || value > range->max))) {
        // Only an unchecked `set` gets here; the default is then the sound value.
        for (const auto& [name, fallback] : defaults()) {
            if (name == key) {
                return fallback.toInt();
            }
        }
        return 0;
    }
    // Every range fits an int.
    return int(value);
}

void Settings::set(const QString& key, const QString& value)
{
    m_values.insert(key, value);
}

bool Settings::apply(const QString& key, const QString& value, QString* error)
{
    if (!m_values.contains(key)) {
        if (error) *error = QStringLiteral("Unknown setting \"%1\"").arg(key);
        return false;
    }
    if (const NumericRange* range = numericRange(key)) {
        bool ok = false;
        const qint64 number = value.trimmed().toLongLong(&ok);
        if (!ok || number < range->min || number > range->max) {
            if (error) {
                *error = QStringLiteral("Setting \"%1\" takes a whole number from %2 to %3, not \"%4\"")
                             .arg(key, QString::number(range->min), QString::number(range->max), value.left(40));
            }
            return false;
        }
        m_values.insert(key, QString::number(number));
        return true;
    }
    m_values.insert(key, value);
    return true;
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
    QJsonParseError parseError {};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!doc.isObject()) {
        if (error)
            *error = QStringLiteral("Settings file %1 is not a JSON object: %2").arg(path, parseError.errorString());
        return false;
    }
    const QJsonObject object = doc.object();
    // Check every key on a copy before applying any, so a refused file changes nothing.
    Settings checked = *this;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString value = it.value().isString() ? it.value().toString() : it.value().toVariant().toString();
        QString why;
        if (!checked.apply(it.key(), value, &why)) {
            if (error) *error = QStringLiteral("%1 in %2").arg(why, path);
            return false;
        }
    }
    QString why;
    if (!checked.checkExpansions(&why)) {
        if (error) *error = QStringLiteral("%1 in %2").arg(why, path);
        return false;
    }
    m_values = std::move(checked.m_values);
    return true;
}

void Settings::setServerBase(QString base)
{
    if (!base.endsWith(QLatin1Char('/'))) {
        base += QLatin1Char('/');
    }
    // One local server plays every host: the content server, the second server, the statistics
    // service, the shop provider, the web site, the storage bucket and the picture host.
    for (const char* root : kRoots) {
        const QString key = QString::fromLatin1(root);
        set(key, key == QLatin1String("cdnRoot") ? base + QStringLiteral("cdn/") : base);
    }
}

QList<QPair<QString, QString>> Settings::movedRoots() const
{
    QList<QPair<QString, QString>> moves;
    for (const char* root : kRoots) {
        const QString key = QString::fromLatin1(root);
        const QString from = defaultOf(key);
        const QString to = get(key);
        if (!from.isEmpty() && !to.isEmpty() && to != from) {
            moves.append({ from, to });
        }
    }
    return moves;
}

QString Settings::appVersion()
{
    return QStringLiteral(LANTERN_VERSION);
}

} // namespace lantern
