// The update pipeline with the real HTTP client against the local content server on loopback:
// a newer data set on the server is downloaded, written and reloaded; a hostile descriptor entry
// writes nothing; the client's size bound and timeout reach the update log as request errors.
#include "data/DataControlScript.h"
#include "data/UpdateHandler.h"
#include "data/UpdateLog.h"
#include "integration/ContentServerTest.h"
#include "platform/Clock.h"
#include "platform/QtHttpClient.h"
#include "platform/Scheduler.h"
#include "root/Wiring.h"
#include "support/Spin.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <memory>
#include <mutex>

#ifdef LANTERN_HAS_CONTENT_SERVER
#include "ContentServer.h"

using namespace lantern;
using lantern::test::spinUntil;
namespace cs = lantern::contentserver;

namespace {

} // namespace

class UpdatePipelineIntegrationTest : public lantern::test::ContentServerTest {
protected:
    /// Starts the server and an app on the real clock, scheduler and HTTP client, with the data
    /// store and the update pipeline wired.
    void start(int timeoutMs = 10000, qint64 maxBytes = 32 * 1024 * 1024, cs::ContentServerOptions options = {})
    {
        options.requestLog = [this](const std::string& line) {
            const std::lock_guard lock(m_mutex);
            m_served << QString::fromStdString(line);
        };
        startServer(options);
        realHttp = std::make_unique<QtHttpClient>(timeoutMs, maxBytes);
        app = std::make_unique<App>(realServices(), pushServices());
        const CoreContext core = wireCore(*app);
        store = &core.data;
        handler = &core.updates;
        ASSERT_NE(store, nullptr);
        ASSERT_NE(handler, nullptr);
    }

    /// Loads PvE (which starts the update check) and waits until every check and download ended.
    void loadPvEAndWait()
    {
        store->LoadPvE();
        ASSERT_TRUE(spinUntil([this] {
            return !handler->busy()
                && store->updateLog().text().contains(QStringLiteral("Master Descriptor Completed for Prod"));
        })) << store->updateLog().text().toStdString();
    }

    [[nodiscard]] QStringList served()
    {
        const std::lock_guard lock(m_mutex);
        return m_served;
    }

    DataControlScript* store = nullptr;
    UpdateHandler* handler = nullptr;

private:
    std::mutex m_mutex;
    QStringList m_served;
};

TEST_F(UpdatePipelineIntegrationTest, ANewerSetIsDownloadedWrittenAndReloaded)
{
    start();
    ASSERT_FALSE(files->exists(QStringLiteral("data/traps")));
    loadPvEAndWait();

    EXPECT_EQ(store->getFileVersion(QStringLiteral("traps")), 11);
    EXPECT_TRUE(files->exists(QStringLiteral("data/traps")));
    const QString log = store->updateLog().text();
    EXPECT_TRUE(log.contains(QStringLiteral("File Downloaded: traps version: 11"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("traps loaded, v: 11 :Persisted"))) << log.toStdString();
    EXPECT_EQ(
        handler->versionText(), QStringLiteral("App Versions - Srv-Master: 1.1.0 | This: ") + Settings::appVersion());
    // The set whose file needs a newer app stays as it is.
    EXPECT_FALSE(files->exists(QStringLiteral("data/stw_weapons")));
}

TEST_F(UpdatePipelineIntegrationTest, AHostileDescriptorEntryWritesNothingOutsideTheDataFolder)
{
    start();
    const QDir root(files->root());
    loadPvEAndWait();

    for (const char* outside : { "../outside", "../../outside", "outside", "data/outside" }) {
        EXPECT_FALSE(QFileInfo::exists(root.absoluteFilePath(QString::fromLatin1(outside)))) << outside;
    }
    for (const QString& line : served()) {
        EXPECT_FALSE(line.contains(QStringLiteral("outside"))) << line.toStdString();
    }
    EXPECT_TRUE(files->exists(QStringLiteral("data/traps"))) << "the rest of the list went on";
}

TEST_F(UpdatePipelineIntegrationTest, AResponseOverTheSizeBoundIsARequestError)
{
    // The descriptor and the small sets fit; the traps set (about 36 kB) does not.
    start(10000, 20000);
    loadPvEAndWait();

    const QString log = store->updateLog().text();
    EXPECT_TRUE(log.contains(QStringLiteral("Error Downloading File traps : Response larger than 20000 bytes")))
        << log.toStdString();
    EXPECT_FALSE(files->exists(QStringLiteral("data/traps")));
    EXPECT_EQ(store->getFileVersion(QStringLiteral("traps")), 10) << "the shipped set stays in use";
    EXPECT_TRUE(log.contains(QStringLiteral("File Downloaded: missionicons version: 11"))) << log.toStdString();
}

TEST_F(UpdatePipelineIntegrationTest, AHangingServerEndsAsARequestError)
{
    cs::ContentServerOptions options;
    options.failures["app-data/prod/traps.json"] = cs::FailureRule::hanging();
    start(300, 32 * 1024 * 1024, options);
    loadPvEAndWait();

    const QString log = store->updateLog().text();
    EXPECT_TRUE(log.contains(QStringLiteral("Error Downloading File traps : Request timed out"))) << log.toStdString();
    EXPECT_EQ(store->getFileVersion(QStringLiteral("traps")), 10);
}

#endif
