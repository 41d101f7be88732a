#pragma once

#include "data/Records.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>
#include <vector>

namespace lantern {

class Clock;
class DataControlScript;
class FileStore;
class HttpClient;
class Settings;

/// Keeps the crowdfunding supporters' roster ("patreon") current from the maker's supporter
/// folder, with its own version document and version table, independently of the master
/// descriptor. The names go to the data store, which rebuilds the supporter page and ticker.
class EternalController : public QObject {
    Q_OBJECT
public:
    static constexpr const char* VERSIONS_FILE = "versions.json";
    static constexpr const char* kRoster = "patreon";

    EternalController(Clock& clock, HttpClient& http, FileStore& files, const Settings& settings,
        DataControlScript& dataControl, QObject* parent = nullptr);
    ~EternalController() override;

    /// Loads the roster, then checks the server for a newer one.
    void Execute();
    /// Loads "patreon" (the persisted copy wins only with a higher version) and hands its names on.
    void LoadPatreons();
    /// Starts the version check again.
    Q_INVOKABLE void CheckForUpdates();
    /// Reloads after a download of `file`; only the roster has a reload.
    void UpdateData(const QString& file);
    [[nodiscard]] int getFileVersion(const QString& fileName) const;
    [[nodiscard]] const std::vector<EternalEntry>& patreons() const { return m_patreons; }
    /// `url` with reserved characters percent-encoded and every "+" then written as "%20".
    [[nodiscard]] static QString MyEscapeURL(const QString& url);

private:
    QCoro::Task<> getVersionFile();
    void ProcessVersioning(const QByteArray& text);
    QCoro::Task<> DownloadFile(QString file);
    [[nodiscard]] QStringList dataToList() const;
    [[nodiscard]] QString address(const QString& fileName) const;

    Clock& m_clock;
    HttpClient& m_http;
    FileStore& m_files;
    const Settings& m_settings;
    DataControlScript& m_dataControl;
    QMap<QString, qint32> m_fileVersions;
    std::vector<EternalEntry> m_patreons;
};

} // namespace lantern
