#include "platform/Settings.h"

#include "platform/FileStore.h"
#include "root/AppOptions.h"
#include "support/TestEnv.h"

#include <QFile>

using namespace lantern;
using lantern::test::LanternTest;

class SettingsTest : public LanternTest { };

TEST_F(SettingsTest, ServerBaseReRootsEveryMakerAndProviderAddress)
{
    Settings s;
    s.setServerBase(QStringLiteral("http://127.0.0.1:8080"));
    const struct {
        const char* key;
        const char* url;
    } cases[] = {
        { "contentBaseUrl", "http://127.0.0.1:8080/app-data/" },
        { "cosmeticsVersionUrl", "http://127.0.0.1:8080/cosmetics/cosmetics-version2.json" },
        { "cosmeticsMajorUrl", "http://127.0.0.1:8080/app-data/prod/cosmetics-major.json" },
        { "eternalsBaseUrl", "http://127.0.0.1:8080/eternals/" },
        { "statsApiUrl", "http://127.0.0.1:8080/api/" },
        { "missionBackupUrl", "http://127.0.0.1:8080/api/stw/missions/cache" },
        { "shopApiUrl", "http://127.0.0.1:8080/shop/api/shop" },
        { "webBaseUrl", "http://127.0.0.1:8080/web/" },
        { "historyUrl", "http://127.0.0.1:8080/web/api/history" },
        { "socialDataUrl", "http://127.0.0.1:8080/app-data/qorvudev.json" },
        { "missionFeedUrl", "http://127.0.0.1:8080/app-data/prod/missiondata.json" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(s.get(QString::fromLatin1(c.key)), QString::fromLatin1(c.url)) << c.key;
    }
}

TEST_F(SettingsTest, DefaultsUseReservedHostsAndKeysAreEmpty)
{
    Settings s;
    for (const QString& key : s.keys()) {
        const QString value = s.get(key);
        if (value.startsWith(QLatin1String("http"))) {
            EXPECT_TRUE(QUrl(value).host().endsWith(QLatin1String(".example"))) << key.toStdString();
        }
    }
    EXPECT_TRUE(s.get(QStringLiteral("shopApiKey")).isEmpty());
}

TEST_F(SettingsTest, ASettingsFileOverridesAndUnknownKeysAreRefused)
{
    const QString path = dir.filePath(QStringLiteral("s.json"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"shopApiKey": "k-123", "contentRoot": "http://a.example/"})");
    f.close();
    Settings s;
    QString error;
    ASSERT_TRUE(s.loadFile(path, &error)) << error.toStdString();
    EXPECT_EQ(s.get(QStringLiteral("shopApiKey")), QStringLiteral("k-123"));
    EXPECT_EQ(s.get(QStringLiteral("llamaUrl")), QStringLiteral("http://a.example/app-data/prod/llama.json"));

    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(R"({"shopApiKey": "changed", "zzUnknown": "x"})");
    f.close();
    EXPECT_FALSE(s.loadFile(path, &error));
    EXPECT_TRUE(error.contains(QLatin1String("zzUnknown")));
    EXPECT_EQ(s.get(QStringLiteral("shopApiKey")), QStringLiteral("k-123")) << "a refused file changes nothing";
}

TEST_F(SettingsTest, AReferenceCycleDoesNotHang)
{
    Settings s;
    s.set(QStringLiteral("contentRoot"), QStringLiteral("${contentBaseUrl}"));
    EXPECT_NO_FATAL_FAILURE((void)s.get(QStringLiteral("contentBaseUrl")));
}

TEST(AppOptions, ParsesTheDesktopOptions)
{
    AppOptions o;
    QString error;
    ASSERT_TRUE(
        AppOptions::parse({ QStringLiteral("app"), QStringLiteral("--data-dir"), QStringLiteral("/tmp/x"),
                              QStringLiteral("--open"), QStringLiteral("missions"), QStringLiteral("--screenshot"),
                              QStringLiteral("s.png"), QStringLiteral("--screenshot-delay"), QStringLiteral("300"),
                              QStringLiteral("--mode"), QStringLiteral("pvp"), QStringLiteral("--list-panels") },
            o, &error))
        << error.toStdString();
    EXPECT_EQ(o.dataDir, QStringLiteral("/tmp/x"));
    EXPECT_EQ(o.open, QStringLiteral("missions"));
    EXPECT_EQ(o.screenshotDelayMs, 300);
    EXPECT_TRUE(o.listPanels);
    EXPECT_FALSE(AppOptions::parse(
        { QStringLiteral("app"), QStringLiteral("--quit-after"), QStringLiteral("soon") }, o, &error));
    EXPECT_FALSE(
        AppOptions::parse({ QStringLiteral("app"), QStringLiteral("--mode"), QStringLiteral("both") }, o, &error));
}

TEST_F(SettingsTest, FileStoreRefusesPathsOutsideItsRootAndReplacesAtomically)
{
    EXPECT_TRUE(files->path(QStringLiteral("../x")).isEmpty());
    EXPECT_TRUE(files->path(QStringLiteral("/etc/passwd")).isEmpty());
    EXPECT_TRUE(files->path(QStringLiteral("data/../../x")).isEmpty());
    EXPECT_FALSE(files->write(QStringLiteral("../escape"), "x"));
    ASSERT_TRUE(files->write(QStringLiteral("data/traps"), "old"));
    ASSERT_TRUE(files->write(QStringLiteral("data/traps"), "new"));
    EXPECT_EQ(files->read(QStringLiteral("data/traps")).value(), QByteArray("new"));
    EXPECT_FALSE(files->removeRecursive(QString()));
    EXPECT_TRUE(files->removeRecursive(QStringLiteral("data")));
    EXPECT_FALSE(files->exists(QStringLiteral("data/traps")));

    const struct {
        const char* name;
        bool ok;
    } names[] = {
        { "traps", true },
        { "basic_info-PT-BR", true },
        { "cosmetics-major", true },
        { "a.b", true },
        { "..", false },
        { ".", false },
        { "", false },
        { "../x", false },
        { "a/b", false },
        { "a\\b", false },
        { "a b", false },
    };
    for (const auto& n : names) {
        EXPECT_EQ(isPlainFileName(QString::fromLatin1(n.name)), n.ok) << n.name;
    }
    EXPECT_FALSE(isPlainFileName(QString(101, QLatin1Char('a'))));
}
