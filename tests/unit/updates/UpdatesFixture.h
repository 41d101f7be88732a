#pragma once

#include "app/AppLinkScript.h"
#include "data/DataStoreApi.h"
#include "data/UpdateHandler.h"
#include "data/UpdateLog.h"
#include "support/TestEnv.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>

namespace lantern::test {

/// A data store that reports the versions a test gives it and records the reloads asked for.
struct FakeStore final : DataStoreApi {
    std::map<QString, int> versions;
    QStringList reloads;

    void LoadPvE() override { }
    void LoadPvP() override { }
    [[nodiscard]] int getFileVersion(const QString& fileName) const override
    {
        const auto it = versions.find(fileName);
        return it == versions.end() ? -1 : it->second;
    }
    void UpdateData(const QString& type) override { reloads << type; }
};

/// An update handler on the test services, running as app version 3.4.2 against a fake store,
/// showing what it asks the player through the app's shell.
class UpdatesFixture : public LanternTest {
protected:
    static constexpr const char* kAppVersion = "3.4.2";

    UpdatesFixture()
    {
        makeApp();
        handler
            = std::make_unique<UpdateHandler>(services(), updateLog, app->shell(), QString::fromLatin1(kAppVersion));
    }

    /// An address below the content server's data folder.
    [[nodiscard]] QString content(const QString& path) const
    {
        return settings.get(QStringLiteral("contentBaseUrl")) + path;
    }

    /// The fixture descriptor with `edit` applied.
    template <class Edit>
    [[nodiscard]] static QByteArray descriptor(Edit edit, const char* name = "updates/master.json")
    {
        auto j = nlohmann::json::parse(fixture(QString::fromLatin1(name)).toStdString());
        edit(j);
        return QByteArray::fromStdString(j.dump());
    }
    [[nodiscard]] static QByteArray descriptor() { return fixture(QStringLiteral("updates/master.json")); }

    /// Answers the three check documents: the master descriptor, an empty video-list descriptor
    /// and a cosmetics version document that asks for nothing.
    void serve(const QByteArray& master, const QString& folder = QStringLiteral("prod/"))
    {
        http.respond(content(folder + QStringLiteral("master.json")), master);
        http.respond(content(QStringLiteral("emotes/master.json")), R"({"files": []})");
        // -1 is no newer than any recorded version, even that of a set not loaded (-1).
        http.respond(settings.get(QStringLiteral("cosmeticsVersionUrl")),
            R"({"versionmajor": -1, "versionminor": -1, "versionupcoming": -1})");
    }

    void check() { handler->CheckForUpdates(&store); }

    /// The index of the first developer-log line equal to `text`, or -1.
    [[nodiscard]] qsizetype logIndex(const QString& text) const { return log.texts().indexOf(text); }

    FakeStore store;
    UpdateLog updateLog;
    std::unique_ptr<UpdateHandler> handler;
};

} // namespace lantern::test
