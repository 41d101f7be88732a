/*
 * Shows the supporter roster from local copies first, then asks the server for its version and
 * fetches a newer one. Loading fills the version table that the later comparison reads, so the
 * load comes before the check. A fetched roster is written to its persisted path and then goes
 * through the same load as at start, which hands the names to the data store. The network steps
 * are coroutines, and a failed one ends in a debug line with the current roster still in use.
 */
#include "data/EternalController.h"

#include "data/DataControlScript.h"
#include "data/VersionedLoad.h"
#include "platform/Clock.h"
#include "platform/FileStore.h"
#include "platform/HttpClient.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Settings.h"

#include <QPointer>
#include <QUrl>

namespace lantern {
namespace {

    const QString kCategory = QStringLiteral("eternals");

    void debug(const QString& text)
    {
        Log::debug(kCategory, text);
    }

    HttpHeaders jsonHeaders()
    {
        return { { QByteArrayLiteral("accept"), QByteArrayLiteral("application/json; charset=UTF-8") } };
    }

} // namespace

EternalController::EternalController(Clock& clock, HttpClient& http, FileStore& files, const Settings& settings,
    DataControlScript& dataControl, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_http(http)
    , m_files(files)
    , m_settings(settings)
    , m_dataControl(dataControl)
{
}

EternalController::~EternalController() = default;

void EternalController::Execute()
{
    LoadPatreons();
    getVersionFile();
}

void EternalController::CheckForUpdates()
{
    getVersionFile();
}

void EternalController::LoadPatreons()
{
    const QString name = QString::fromLatin1(kRoster);
    auto loaded = loadVersioned<DataHolder<EternalEntry>>(m_files, name);
    if (!loaded.persistedError.isEmpty()) {
        debug(loaded.persistedError);
    }
    if (!loaded.shippedError.isEmpty()) {
        Log::error(kCategory, loaded.shippedError);
    }
    // The version recorded here is what ProcessVersioning compares with the server's number, so it
    // has to change together with the roster.
    m_fileVersions.insert(name, loaded.version);
    // The entries move into the member before the hand-over, because dataToList reads m_patreons.
    m_patreons = std::move(loaded.document.data);
    m_dataControl.updatePatreonData(dataToList());
}

void EternalController::UpdateData(const QString& file)
{
    if (file == QLatin1String(kRoster)) {
        LoadPatreons();
    }
}

int EternalController::getFileVersion(const QString& fileName) const
{
    return m_fileVersions.value(fileName, -1);
}

QString EternalController::MyEscapeURL(const QString& url)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(url)).replace(QLatin1Char('+'), QStringLiteral("%20"));
}

QCoro::Task<> EternalController::getVersionFile()
{
    // The controller can be destroyed while the request is pending. The guard is taken before the
    // suspension, and no member is touched afterwards until it has been tested.
    QPointer<EternalController> self(this);
    debug(QStringLiteral("Checking Eternals Version"));
    const HttpResponse response = co_await m_http.get(address(QString::fromLatin1(VERSIONS_FILE)), jsonHeaders());
    if (!self) {
        co_return;
    }
    if (!response.ok()) {
        debug(QStringLiteral("Error Getting Descriptor: ") + response.error);
        co_return;
    }
    ProcessVersioning(response.body);
}

void EternalController::ProcessVersioning(const QByteArray& text)
{
    QString error;
    const auto versions = decodeJson<EternalVersions>(text, &error, QStringLiteral("roster versions"));
    if (!versions) {
        debug(QStringLiteral("Error Getting Descriptor: ") + error);
        return;
    }
    const QString name = QString::fromLatin1(kRoster);
    // Only a strictly higher server version starts a download: with 3 loaded, 3 does nothing and 4
    // fetches. Before the first load the table yields -1, so version 0 already counts as newer.
    if (getFileVersion(name) < versions->patreon) {
        DownloadFile(name);
    }
}

// Takes the name by value so that the coroutine keeps its own copy: the caller's local string is
// gone once ProcessVersioning returns, which happens while the request is still pending.
QCoro::Task<> EternalController::DownloadFile(QString file)
{
    QPointer<EternalController> self(this);
    const QString url = address(file + QStringLiteral(".json"));
    const HttpResponse response = co_await m_http.get(url, jsonHeaders());
    if (!self) {
        co_return;
    }
    if (!response.ok()) {
        debug(QStringLiteral("Error Download File (") + url + QStringLiteral("): ") + response.error);
        co_return;
    }
    // Only a roster that decodes replaces the one in use; atomic replace: a failed write leaves
    // the old roster file and the names on screen.
    QString error;
    if (!documentVersion(response.body, &error)) {
        debug(QStringLiteral("Downloaded file ") + file + QStringLiteral(" does not decode: ") + error);
        co_return;
    }
    if (!m_files.write(persistedDataPath(file), response.body, &error)) {
        debug(QStringLiteral("Error Writing File ") + file + QStringLiteral(" : ") + error);
        co_return;
    }
    // The reload reads from the file store, so it has to follow the successful write.
    UpdateData(file);
}

QStringList EternalController::dataToList() const
{
    QStringList names;
    names.reserve(qsizetype(m_patreons.size()));
    for (const EternalEntry& entry : m_patreons) {
        names << entry.text;
    }
    return names;
}

QString EternalController::address(const QString& fileName) const
{
    // The base setting is joined as it stands and must bring its own trailing slash. The tick text
    // varies the query, so a cache keyed by URL does not answer with an older copy.
    return m_settings.get(QStringLiteral("eternalsBaseUrl")) + fileName + QStringLiteral("?t=") + m_clock.ticksText();
}

} // namespace lantern
