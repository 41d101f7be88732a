#pragma once

#include "data/DataStoreApi.h"
#include "data/MasterDescriptor.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

class QJSEngine;
class QQmlEngine;

namespace lantern {

class Clock;
class Device;
class FileStore;
class HttpClient;
class PrefStore;
class Settings;
class UpdateLog;
class UpdatePrompts;
struct Services;

/// Keeps the data sets current without an app release. After a mode's data has loaded it runs
/// three independent checks against the content server: the master descriptor (newer data files,
/// the app-update prompt, remote settings, sibling-app links, the important message and the map
/// picture), the video-list descriptor, and the cosmetics version document. Newer files are
/// written into "data/" and the store reloads them at once. It also keeps the version line and
/// the on-screen update log.
class UpdateHandler : public QObject, public UpdateChecker {
    Q_OBJECT
    QML_NAMED_ELEMENT(Updates)
    QML_SINGLETON
    Q_PROPERTY(QString versionText READ versionText NOTIFY versionTextChanged)
    Q_PROPERTY(QString logText READ logText NOTIFY logTextChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    static constexpr const char* MASTER_FILE = "master.json";
    static constexpr const char* PATCHNOTES_FILE = "latestpatch";

    /// `appVersion` is the running app's version text (Settings::appVersion() in the app);
    /// `prompts` shows what a descriptor asks the player.
    UpdateHandler(const Services& services, UpdateLog& log, UpdatePrompts& prompts, QString appVersion,
        QObject* parent = nullptr);
    ~UpdateHandler() override;

    /// The app's pipeline, for the views (the QML singleton `Updates`).
    static UpdateHandler* create(QQmlEngine* engine, QJSEngine* js);

    /// Remembers the store and starts the three checks (the store calls this after a mode load).
    void CheckForUpdates(DataStoreApi* store) override;
    /// Starts the master descriptor, cosmetics version and video-list descriptor checks at once.
    Q_INVOKABLE void CheckForUpdates();
    /// Deletes every persisted data file; the data in use stays until the next start.
    Q_INVOKABLE void deleteFiles();
    /// Puts a line on top of the on-screen update log.
    Q_INVOKABLE void addToLog(const QString& message);

    /// "prod/" (true, the default) or "beta/" folder for descriptors, data files and patch notes.
    void setProd(bool prod) { m_prod = prod; }
    [[nodiscard]] bool prod() const { return m_prod; }
    /// Where the newest map picture goes; none by default.
    void setMapInfoSink(MapInfoSink* sink) { m_mapSink = sink; }

    [[nodiscard]] QString versionText() const { return m_versionText; }
    /// The update log as its label shows it: the whole log, or a failure notice that replaces it
    /// until the next line arrives.
    [[nodiscard]] QString logText() const;
    /// True while any check or download is under way.
    [[nodiscard]] bool busy() const { return m_running > 0; }

Q_SIGNALS:
    void versionTextChanged();
    void logTextChanged();
    void busyChanged();

private:
    class TaskScope;

    QCoro::Task<> getMasterDescriptor();
    void Processjson(const QByteArray& text);
    void readProperties(const DescProperties& props);
    QCoro::Task<> getPatchNotes(QString thisVersion, QString serverVersion);
    QCoro::Task<> DownloadFile(FileDescriptor file, bool isEmote);
    QCoro::Task<> getEmoteMasterDescriptor();
    void ProcessEmoteMasterjson(const QByteArray& text);
    QCoro::Task<> geCosmeticsVersion();
    QCoro::Task<> DownloadCosmeticsFile(QString url, QString fileType);

    /// True when the descriptor entry names a data set that may become a file name; logs and
    /// refuses anything else.
    [[nodiscard]] static bool usableFileName(const FileDescriptor& file);
    /// Writes a downloaded file to "data/<name>"; false (and a developer-log line) on failure.
    bool writeDataFile(const QString& name, const QByteArray& body);
    [[nodiscard]] int recordedVersion(const QString& name) const;
    [[nodiscard]] QString baseUrl() const;
    [[nodiscard]] QString folder() const;
    [[nodiscard]] QString channel() const;
    [[nodiscard]] QString stamped(const QString& url) const;
    void setVersionText(const QString& text);
    void setLogOverride(const QString& text);
    void taskStarted();
    void taskEnded();

    Clock& m_clock;
    HttpClient& m_http;
    PrefStore& m_prefs;
    FileStore& m_files;
    const Settings& m_settings;
    Device& m_device;
    UpdateLog& m_log;
    UpdatePrompts& m_prompts;
    DataStoreApi* m_store = nullptr;
    MapInfoSink* m_mapSink = nullptr;
    QString m_appVersion;
    bool m_prod = true;
    QString m_versionText;
    QString m_logOverride;
    int m_running = 0;
};

} // namespace lantern
