/*
 * Compares the versions of the app and its local data sets with those named on the server,
 * downloads newer sets and has the data store take them in. A check starts three coroutines that
 * can overlap: master descriptor, cosmetics versions and video-list descriptor. Downloaded files
 * share one path: the body must decode, is written under data/, and only then is the store told.
 * The coroutines hold a QPointer to the handler and test it after a wait, since the handler may be
 * gone by then. A shared count of running tasks drives busyChanged. A store has to be given before
 * a check can run.
 */
#include "data/UpdateHandler.h"

#include "data/UpdateLog.h"
#include "data/UpdatePrompts.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/FileStore.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/QmlInstances.h"
#include "platform/Services.h"
#include "platform/Settings.h"

#include <QPointer>
#include <array>

namespace lantern {
namespace {

    const QString kCategory = QStringLiteral("updates");

    void debug(const QString& text)
    {
        Log::debug(kCategory, text);
    }

    // The three cosmetics sets in download order, with the log label and the address setting of each.
    struct CosmeticsSet {
        // Serves both as the set name asked of the store and as the file name under data/.
        const char* name;
        const char* label;
        // The key of a setting that holds the address, not the address itself.
        const char* urlSetting;
        // A pointer to member lets one loop read a different version field of the same document
        // for each set.
        qint32 CosmeticsVersion::*version;
    };
    constexpr std::array<CosmeticsSet, 3> kCosmeticsSets = { {
        { "cosmetics-major", "Current Major Cosmetic V: ", "cosmeticsMajorUrl", &CosmeticsVersion::versionmajor },
        { "cosmetics-minor", "Current Minor Cosmetic V: ", "cosmeticsMinorUrl", &CosmeticsVersion::versionminor },
        { "cosmetics-upcoming", "Current Upcoming Cosmetic V: ", "cosmeticsUpcomingUrl",
            &CosmeticsVersion::versionupcoming },
    } };

} // namespace

/// Counts a running check or download for `busy` for as long as the task lives; safe when the
/// handler is gone before the task ends.
class UpdateHandler::TaskScope {
public:
    explicit TaskScope(UpdateHandler* handler)
        : m_handler(handler)
    {
        m_handler->taskStarted();
    }
    ~TaskScope()
    {
        if (m_handler) {
            m_handler->taskEnded();
        }
    }
    // A copy would report the end of a task whose start was counted once, and the count would fall
    // too low.
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;

private:
    QPointer<UpdateHandler> m_handler;
};

UpdateHandler::UpdateHandler(
    const Services& services, UpdateLog& log, UpdatePrompts& prompts, QString appVersion, QObject* parent)
    : QObject(parent)
    , m_clock(services.clock)
    , m_http(services.http)
    , m_prefs(services.prefs)
    , m_files(services.files)
    , m_settings(services.settings)
    , m_device(services.device)
    , m_log(log)
    , m_prompts(prompts)
    , m_appVersion(std::move(appVersion))
    , m_prod(services.settings.get(QStringLiteral("contentChannel")) != QLatin1String("beta"))
{
    // Passing `this` as the context object makes Qt drop the connection when the handler is
    // destroyed, so the lambda cannot run on a dead handler.
    connect(&m_log, &UpdateLog::textChanged, this, [this] {
        // A new line ends any failure notice that replaced the log's label.
        m_logOverride.clear();
        Q_EMIT logTextChanged();
    });
}

UpdateHandler::~UpdateHandler() = default;

// The factory QML calls for a singleton type. It hands out the instance looked up for this engine
// and does not construct one.
UpdateHandler* UpdateHandler::create(QQmlEngine* engine, QJSEngine*)
{
    return QmlInstances::lookup<UpdateHandler>(engine);
}

// ---- entry points -------------------------------------------------------------------------------

void UpdateHandler::CheckForUpdates(DataStoreApi* store)
{
    // Kept for later checks started without an argument, and for the downloads, which report to it
    // when they finish.
    m_store = store;
    CheckForUpdates();
}

void UpdateHandler::CheckForUpdates()
{
    // Without a store each recorded version would read as -1, which makes the cosmetics sets look
    // outdated, and a finished download would have nothing to call UpdateData on.
    if (!m_store) {
        debug(QStringLiteral("Update check skipped: no data loaded yet"));
        return;
    }
    // None of the three is awaited: each runs up to its first wait and returns here, so their
    // replies can arrive in any order and one failing does not hold up the others.
    getMasterDescriptor();
    geCosmeticsVersion();
    getEmoteMasterDescriptor();
}

// Removes the stored files but makes no call to the store, which is why the message asks for a
// restart.
void UpdateHandler::deleteFiles()
{
    if (m_files.removeRecursive(QStringLiteral("data"))) {
        addToLog(QStringLiteral("Persisted Data has been purged, restart the App to reload all assets."));
    }
}

void UpdateHandler::addToLog(const QString& message)
{
    m_log.addToLog(message);
}

QString UpdateHandler::logText() const
{
    // An empty override means that there is none, so a failure notice must have text to be seen.
    return m_logOverride.isEmpty() ? m_log.text() : m_logOverride;
}

// ---- master descriptor --------------------------------------------------------------------------

QCoro::Task<> UpdateHandler::getMasterDescriptor()
{
    QPointer<UpdateHandler> self(this);
    // Lives until the coroutine ends, so it also covers Processjson. Downloads started there add
    // their own counts before this one is given back.
    const TaskScope scope(this);
    const HttpResponse response = co_await m_http.get(stamped(baseUrl() + folder() + QString::fromLatin1(MASTER_FILE)));
    // The handler may have been destroyed during the wait. No member may be touched before this
    // test.
    if (!self) {
        co_return;
    }
    if (!response.ok()) {
        setVersionText(QStringLiteral("Unable to load Master Descriptor"));
        debug(QStringLiteral("Error Getting Descriptor: ") + response.error);
        co_return;
    }
    // Runs synchronously, so the response body stays alive for the whole call.
    Processjson(response.body);
}

void UpdateHandler::Processjson(const QByteArray& text)
{
    addToLog(QStringLiteral("Master Descriptor Found for ") + channel());

    QString error;
    const auto parsed = decodeJson<MasterDescriptor>(text, &error, QStringLiteral("master descriptor"));
    if (!parsed) {
        setVersionText(QStringLiteral("Unable to load Master Descriptor"));
        debug(QStringLiteral("Error Getting Descriptor: ") + error);
        return;
    }
    const MasterDescriptor& desc = *parsed;
    const QString& thisVersion = m_appVersion;
    debug(QStringLiteral("A: ") + desc.appVersions.android + QStringLiteral("  | I: ") + desc.appVersions.ios);

    // Stored before the app versions are read, so the ad times take effect even when an unreadable
    // version stops the processing below.
    m_prefs.setInt(QStringLiteral("REWARD_HOURS"), desc.adTime.rewarded);
    m_prefs.setInt(QStringLiteral("REGULAR_MINUTES"), desc.adTime.regular);
    debug(QStringLiteral("Ad Times Found: ") + QString::number(desc.adTime.rewarded) + QStringLiteral(" and ")
        + QString::number(desc.adTime.regular));

    const QString serverVersion = m_device.isIOS() ? desc.appVersions.ios : desc.appVersions.android;
    const auto serverNumber = appVersionNumber(serverVersion);
    const auto thisNumber = appVersionNumber(thisVersion);
    // Both numbers are needed further down: for the update prompt and for the minimum version of
    // each file. Stopping here also leaves the remote settings, the message and the map picture as
    // they were.
    if (!serverNumber || !thisNumber) {
        // A version that does not read as a number ends this descriptor's processing here.
        Log::warning(kCategory,
            QStringLiteral("Unreadable app version, descriptor processing stopped: ")
                + (serverNumber ? thisVersion : serverVersion));
        return;
    }
    setVersionText(
        QStringLiteral("App Versions - Srv-Master: ") + serverVersion + QStringLiteral(" | This: ") + thisVersion);
    debug(QStringLiteral("Latest: ") + serverVersion + QStringLiteral(" | This: ") + thisVersion);

    // The texts are compared first, then the numbers: with 3.4.1 here and 3.4.2 on the server, 341
    // < 342 leads to the prompt. An app that is ahead of the server gets none.
    if (serverVersion != thisVersion) {
        debug(QStringLiteral("Server Version is different"));
        if (m_prefs.getInt(QStringLiteral("NEVER_SHOW_UPDATE"), 0) == 0) {
            // The key contains the server's version, so skipping one release does not silence the
            // prompt for the next.
            if (m_prefs.getInt(QStringLiteral("SKIP_VERSION_") + serverVersion, 0) != 0) {
                debug(QStringLiteral("Skipping this version."));
            } else if (*thisNumber < *serverNumber) {
                // Not awaited: the prompt appears once the notes have arrived, while the rest of
                // the descriptor is processed at once.
                getPatchNotes(thisVersion, serverVersion);
            }
        }
    }

    readProperties(desc.properties);
    m_prompts.setAppLinks(desc.emotesApp, desc.pixelsApp);
    // An empty text or a single character counts as no message.
    if (desc.importantMessage.message.size() > 1) {
        m_prompts.showImportantMessage(desc.importantMessage);
    }

    for (const FileDescriptor& file : desc.files) {
        if (!usableFileName(file)) {
            continue;
        }
        const int local = recordedVersion(file.type);
        // -1 means no version is recorded, and such a set is not fetched from here. With version 4
        // recorded, a server version of 5 goes on to the download, while 4 or 3 is passed over.
        if (local == -1 || local >= file.version) {
            continue;
        }
        debug(QStringLiteral("Newer file on server: ") + file.type);
        const auto minNumber = appVersionNumber(file.minVersion);
        // This ends the whole loop, not just this entry: later files, the map picture and the
        // completion line are left out. Downloads already started carry on.
        if (!minNumber) {
            Log::warning(kCategory,
                QStringLiteral("Unreadable minimum app version, descriptor processing stopped: ") + file.minVersion);
            return;
        }
        // An app at 3.4.1 (341) passes over a file that needs 3.5.0 (350) and goes on to the next
        // entry.
        if (*thisNumber < *minNumber) {
            debug(QStringLiteral("File requires newer App version"));
            continue;
        }
        // Not awaited, so several downloads can run at once and the completion line below may be
        // logged before they finish.
        DownloadFile(file, false);
    }

    if (m_mapSink) {
        m_mapSink->SetRemoteData(desc.pvpMap);
    }
    addToLog(QStringLiteral("Master Descriptor Completed for ") + channel());
}

void UpdateHandler::readProperties(const DescProperties& props)
{
    // The keys are written on each call, whatever they held before, so a member that is gone from
    // the descriptor puts its default back in place of the last value.
    m_prefs.setString(QStringLiteral("CURRENT_EVENT"), props.currentEvent);
    m_prefs.setString(QStringLiteral("ALERTS_OVERRIDE_URL"), props.alertsOverrideOwn);
    m_prefs.setInt(QStringLiteral("VIDEO_COUNT_STW"), props.stwVideos);
    m_prefs.setInt(QStringLiteral("VIDEO_COUNT_BR"), props.brVideos);
    m_prefs.setString(QStringLiteral("BR_SHOP_OVERRIDE_URL"), props.brShopOverride);
    // The one member whose absence is told apart from an empty text: absent takes the prefix from
    // the settings, while a prefix sent empty is stored empty.
    m_prefs.setString(QStringLiteral("YT_LINK_BASE_URL"),
        props.ytLinkBaseUrl.value_or(m_settings.get(QStringLiteral("ytLinkBaseUrl"))));
    m_prefs.setString(QStringLiteral("STW_MISSION_URL"), props.stwMissionUrl);
    m_prefs.setString(QStringLiteral("STW_MISSION_TEXT"), props.stwMissionText);
    m_prefs.setInt(QStringLiteral("brStatsSharingEnabled"), props.brStatsSharingEnabled ? 1 : 0);
    m_prefs.setString(QStringLiteral("brStatsAPIURL"), props.brStatsAPIURL);
    m_prefs.setString(QStringLiteral("brStatsShareURL"), props.brStatsShareURL);
    m_prefs.setString(QStringLiteral("brStatsSiteURL"), props.brStatsSiteURL);
    m_prefs.setString(QStringLiteral("brStatsSiteText"), props.brStatsSiteText);
}

// The versions are taken by value because the coroutine goes on after its caller has returned;
// references to the caller's strings would dangle by the time the prompt is shown.
QCoro::Task<> UpdateHandler::getPatchNotes(QString thisVersion, QString serverVersion)
{
    QPointer<UpdateHandler> self(this);
    const TaskScope scope(this);
    const HttpResponse response
        = co_await m_http.get(stamped(baseUrl() + folder() + QString::fromLatin1(PATCHNOTES_FILE)));
    if (!self) {
        co_return;
    }
    // Without the notes there is no prompt; neither the skip nor the never-show preference is
    // touched, so a later check can ask again.
    if (!response.ok()) {
        debug(QStringLiteral("Error Getting Notes: ") + response.error);
        co_return;
    }
    m_prompts.promptAppUpdate(thisVersion, serverVersion, response.text());
}

// Takes the descriptor by value, since the parsed document the caller loops over is gone before
// the reply arrives.
QCoro::Task<> UpdateHandler::DownloadFile(FileDescriptor file, bool isEmote)
{
    // Tested before the task is counted, so a refused name neither sends a request nor touches the
    // busy state.
    if (!usableFileName(file)) {
        co_return;
    }
    QPointer<UpdateHandler> self(this);
    const TaskScope scope(this);
    // The extension belongs to the server's name only: a set "abc" is requested as "abc.json" but
    // handed to the file store as "data/abc".
    const QString fileName = file.type + QStringLiteral(".json");
    const HttpResponse response
        = co_await m_http.get(stamped(baseUrl() + (isEmote ? QStringLiteral("emotes/") : folder()) + fileName));
    if (!self) {
        co_return;
    }
    if (!response.ok()) {
        debug(QStringLiteral("Error Download File (") + stamped(baseUrl() + folder() + fileName) + QStringLiteral("): ")
            + response.error);
        addToLog(QStringLiteral("Error Downloading File ") + file.type + QStringLiteral(" : ") + response.error);
        co_return;
    }
    // False means the new content is not in place, so the store must not be told to update.
    if (!writeDataFile(file.type, response.body)) {
        co_return;
    }
    addToLog(
        QStringLiteral("File Downloaded: ") + file.type + QStringLiteral(" version: ") + QString::number(file.version));
    // Callers start a download only for a set with a recorded version, which recordedVersion can
    // give only when there is a store.
    m_store->UpdateData(file.type);
}

// ---- video-list descriptor ----------------------------------------------------------------------

QCoro::Task<> UpdateHandler::getEmoteMasterDescriptor()
{
    QPointer<UpdateHandler> self(this);
    const TaskScope scope(this);
    const HttpResponse response
        = co_await m_http.get(stamped(baseUrl() + QStringLiteral("emotes/") + QString::fromLatin1(MASTER_FILE)));
    if (!self) {
        co_return;
    }
    if (!response.ok()) {
        // Shown in place of the log text without being added to the log; the next change of the
        // log clears it.
        setLogOverride(QStringLiteral("Unable to load Emote Master Descriptor"));
        debug(QStringLiteral("Error Getting Descriptor: ") + response.error);
        co_return;
    }
    ProcessEmoteMasterjson(response.body);
}

void UpdateHandler::ProcessEmoteMasterjson(const QByteArray& text)
{
    QString error;
    const auto desc = decodeJson<EmoteMasterDescriptor>(text, &error, QStringLiteral("video-list descriptor"));
    if (!desc) {
        setLogOverride(QStringLiteral("Unable to load Emote Master Descriptor"));
        debug(QStringLiteral("Error Getting Descriptor: ") + error);
        return;
    }
    for (const FileDescriptor& file : desc->files) {
        if (!usableFileName(file)) {
            continue;
        }
        const int local = recordedVersion(file.type);
        // As in the master descriptor, a set without a recorded version is left out. The `true`
        // passed below makes the download read from the "emotes/" folder.
        if (local != -1 && local < file.version) {
            DownloadFile(file, true);
        }
    }
}

// ---- cosmetics ----------------------------------------------------------------------------------

QCoro::Task<> UpdateHandler::geCosmeticsVersion()
{
    QPointer<UpdateHandler> self(this);
    const TaskScope scope(this);
    const HttpResponse response = co_await m_http.get(stamped(m_settings.get(QStringLiteral("cosmeticsVersionUrl"))));
    if (!self) {
        co_return;
    }
    // Starts with the request's error; if the body arrived but does not decode, decodeJson can put
    // its own reason here, so one message serves both failures.
    QString error = response.error;
    const auto versions = response.ok()
        ? decodeJson<CosmeticsVersion>(response.body, &error, QStringLiteral("cosmetics version"))
        : std::nullopt;
    if (!versions) {
        addToLog(QStringLiteral("Unable to load Cosmetics Version: ") + error);
        co_return;
    }
    for (const CosmeticsSet& set : kCosmeticsSets) {
        const QString name = QString::fromLatin1(set.name);
        const int local = recordedVersion(name);
        const qint32 external = (*versions).*set.version;
        debug(QString::fromLatin1(set.label) + QString::number(local) + QStringLiteral(" - External Version: ")
            + QString::number(external));
        // Unlike the descriptor files, a set without a recorded version is fetched too: -1 is
        // below a server version of 0 or more.
        if (local < external) {
            // Awaited, so the sets are fetched one after another. A failed download returns
            // normally and the loop goes on with the next set.
            co_await DownloadCosmeticsFile(m_settings.get(QString::fromLatin1(set.urlSetting)), name);
            // The inner coroutine also ends quietly when the handler is gone, so the test is
            // repeated before the next turn uses members again.
            if (!self) {
                co_return;
            }
        }
    }
}

// Both texts are taken by value, so they live in the coroutine's own frame across the wait.
QCoro::Task<> UpdateHandler::DownloadCosmeticsFile(QString url, QString fileType)
{
    QPointer<UpdateHandler> self(this);
    const TaskScope scope(this);
    debug(QStringLiteral("Downloading ") + fileType);
    const HttpResponse response = co_await m_http.get(stamped(url));
    if (!self) {
        co_return;
    }
    if (!response.ok()) {
        addToLog(QStringLiteral("Error Downloading File ") + fileType + QStringLiteral(" : ") + response.error);
        co_return;
    }
    // The same test and write as for descriptor files, so a bad body leaves the present copy and
    // the store alone.
    if (!writeDataFile(fileType, response.body)) {
        co_return;
    }
    addToLog(QStringLiteral("File Downloaded: ") + fileType);
    m_store->UpdateData(fileType);
}

// ---- helpers ------------------------------------------------------------------------------------

bool UpdateHandler::usableFileName(const FileDescriptor& file)
{
    // The descriptor's "type" becomes a file name under "data/" and part of an address: only a
    // plain data-set name may, so an entry such as "../x" can never reach outside the data folder.
    if (isPlainFileName(file.type)) {
        return true;
    }
    Log::warning(kCategory, QStringLiteral("Skipping descriptor entry with an unusable name: ") + file.type);
    return false;
}

bool UpdateHandler::writeDataFile(const QString& name, const QByteArray& body)
{
    // A body that arrived whole but is no usable data file (cut short, an error page, a version
    // out of range) would replace a good copy with one the store falls back from: keep the old.
    QString error;
    // Only whether a version can be read matters here. The value is not compared with the one the
    // server announced.
    if (!documentVersion(body, &error)) {
        debug(QStringLiteral("Downloaded file ") + name + QStringLiteral(" does not decode: ") + error);
        addToLog(QStringLiteral("Error Downloading File ") + name + QStringLiteral(" : the file does not decode (")
            + error + QStringLiteral("), the copy in use stays"));
        return false;
    }
    // Atomic replace: a failed write leaves the old file, and the set in use is not reloaded.
    if (m_files.write(QStringLiteral("data/") + name, body, &error)) {
        return true;
    }
    debug(QStringLiteral("Error Writing File ") + name + QStringLiteral(" : ") + error);
    // Callers treat this like a body that does not decode: no "File Downloaded" line and no call
    // to the store.
    return false;
}

int UpdateHandler::recordedVersion(const QString& name) const
{
    // -1 also stands for a missing store. 0 is a real version, so callers must test for -1 and not
    // for zero.
    return m_store ? m_store->getFileVersion(name) : -1;
}

QString UpdateHandler::baseUrl() const
{
    return m_settings.get(QStringLiteral("contentBaseUrl"));
}

QString UpdateHandler::folder() const
{
    // Ends in a slash because callers append the file name directly; the base address must
    // likewise end in one.
    return m_prod ? QStringLiteral("prod/") : QStringLiteral("beta/");
}

QString UpdateHandler::channel() const
{
    return m_prod ? QStringLiteral("Prod") : QStringLiteral("Beta");
}

QString UpdateHandler::stamped(const QString& url) const
{
    // The address must not have a query of its own, since "?t=" starts one. The changing value
    // makes each request address differ from earlier ones, so a cache keyed by address does not
    // answer with an old copy.
    return url + QStringLiteral("?t=") + m_clock.ticksText();
}

void UpdateHandler::setVersionText(const QString& text)
{
    // Signals only a real change, so repeating the same failure text does not make bindings update
    // again.
    if (m_versionText != text) {
        m_versionText = text;
        Q_EMIT versionTextChanged();
    }
}

void UpdateHandler::setLogOverride(const QString& text)
{
    m_logOverride = text;
    Q_EMIT logTextChanged();
}

void UpdateHandler::taskStarted()
{
    // Only the step from 0 to 1 signals. Three overlapping checks bring the count to 3 with a
    // single busyChanged.
    if (m_running++ == 0) {
        Q_EMIT busyChanged();
    }
}

void UpdateHandler::taskEnded()
{
    // The counterpart: only the last task to end signals. Each call must match one taskStarted,
    // which TaskScope sees to through its constructor and destructor.
    if (--m_running == 0) {
        Q_EMIT busyChanged();
    }
}

} // namespace lantern
