/*
 * Covers how settings are resolved, checked and loaded, along with the command-line options and
 * the file store's path rules. A setting's value may refer to others as ${name}, and these
 * references are expanded when it is read, so changing one root changes the addresses built on it.
 * The checked ways in, apply() and loadFile(), refuse bad input and leave the old values standing.
 * set() stores without those checks, so the tests use it to see how reading copes with bad values.
 */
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
    // The expected paths show that the hosts share one server by prefix: content lands under
    // app-data/, the web pages under web/ and the shop under shop/. Dropping a prefix would let
    // two of them collide.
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
        // Values that are not web addresses, such as numbers and the empty API key, are skipped by
        // the prefix test below.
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
    // Only the root is overridden. llamaUrl is not in the file, yet it reads with the new host
    // because its default refers to contentRoot.
    f.write(R"({"shopApiKey": "k-123", "contentRoot": "http://a.example/"})");
    f.close();
    Settings s;
    QString error;
    ASSERT_TRUE(s.loadFile(path, &error)) << error.toStdString();
    EXPECT_EQ(s.get(QStringLiteral("shopApiKey")), QStringLiteral("k-123"));
    EXPECT_EQ(s.get(QStringLiteral("llamaUrl")), QStringLiteral("http://a.example/app-data/prod/llama.json"));

    // The same settings object loads a second file, whose first key is valid and second unknown.
    // The old key must survive, so a file has to be checked as a whole before a value from it is
    // stored.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(R"({"shopApiKey": "changed", "zzUnknown": "x"})");
    f.close();
    EXPECT_FALSE(s.loadFile(path, &error));
    EXPECT_TRUE(error.contains(QLatin1String("zzUnknown")));
    EXPECT_EQ(s.get(QStringLiteral("shopApiKey")), QStringLiteral("k-123")) << "a refused file changes nothing";
}

TEST_F(SettingsTest, AReferenceCycleIsRefusedAndReadsEmpty)
{
    Settings s;
    // The default of contentBaseUrl is built on contentRoot, so this value closes a loop between
    // the two. Reading stops at the nesting limit, logs the reason and gives an empty string
    // instead of recursing for ever.
    s.set(QStringLiteral("contentRoot"), QStringLiteral("${contentBaseUrl}"));
    EXPECT_TRUE(s.get(QStringLiteral("contentBaseUrl")).isEmpty());
    EXPECT_TRUE(
        log.contains(QStringLiteral("Setting \"contentBaseUrl\" not used: references nested more than 8 deep")));
    QString error;
    // The explicit check names the cycle itself, while the read above only noticed the depth.
    EXPECT_FALSE(s.checkExpansions(&error));
    EXPECT_TRUE(error.contains(QLatin1String("in a cycle"))) << error.toStdString();
}

TEST_F(SettingsTest, ASettingsFileThatExpandsWithoutBoundIsRefusedWithAClearError)
{
    // Each value repeats the one before it 40 times: about 40^8 characters if expanded fully.
    QByteArray text = "{";
    const char* keys[] = { "contentRoot", "secondServerRoot", "statsRoot", "shopRoot", "webRoot", "storageRoot",
        "cdnRoot", "contentBaseUrl" };
    // The first value is one character, the next expands to 40, then 1600, then 64000, so the
    // limit of 4096 is passed at the fourth key. The file itself stays small, which is why the
    // expanded length has to be bounded, not the file size.
    for (size_t i = 0; i < std::size(keys); ++i) {
        QByteArray value = i == 0 ? QByteArray("x") : QByteArray();
        for (int r = 0; i > 0 && r < 40; ++r) {
            value += "${" + QByteArray(keys[i - 1]) + "}";
        }
        text += (i ? ", \"" : "\"") + QByteArray(keys[i]) + "\": \"" + value + "\"";
    }
    text += "}";
    const QString path = dir.filePath(QStringLiteral("bomb.json"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();

    Settings s;
    // Taken before loading, so the later comparison shows that a root from the refused file did
    // not leak into an address built on it.
    const QString before = s.get(QStringLiteral("llamaUrl"));
    QString error;
    EXPECT_FALSE(s.loadFile(path, &error));
    EXPECT_TRUE(error.contains(QLatin1String("expands past 4096 characters"))) << error.toStdString();
    EXPECT_EQ(s.get(QStringLiteral("llamaUrl")), before) << "a refused file changes nothing";

    s.set(QStringLiteral("webRoot"), QString::fromLatin1(QByteArray(2000, 'w')));
    // Three copies of 2000 characters make 6000, past the limit. historyUrl is built on
    // webBaseUrl, so it reads empty as well: a failure inside a reference empties the whole value
    // and does not leave half an address.
    s.set(QStringLiteral("webBaseUrl"), QStringLiteral("${webRoot}${webRoot}${webRoot}"));
    EXPECT_TRUE(s.get(QStringLiteral("historyUrl")).isEmpty());
}

TEST_F(SettingsTest, NumericSettingsTakeWholeNumbersInTheirRange)
{
    const struct {
        const char* key;
        const char* value;
        // Surrounding spaces are accepted, but fractions, empty text and numbers too large for the
        // type are not. A setting without a numeric rule takes free text, and an unknown name is
        // refused whatever its value.
        bool ok;
    } cases[] = {
        { "httpTimeoutMs", "20000", true },
        { "httpTimeoutMs", " 1500 ", true },
        { "httpTimeoutMs", "abc", false },
        { "httpTimeoutMs", "0", false },
        { "httpTimeoutMs", "", false },
        { "httpTimeoutMs", "2.5", false },
        { "httpTimeoutMs", "99999999999999999999", false },
        { "httpMaxBytes", "-1", false },
        { "httpMaxBytes", "1048576", true },
        { "missionsStartTab", "2", true },
        { "missionsStartTab", "3", false },
        { "imageDebugLog", "yes", false },
        { "shopApiKey", "anything at all", true },
        { "noSuchSetting", "1", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        // Each case gets new settings and a new error string, so an accepted value or an old
        // message cannot affect the next row.
        Settings s;
        const QString before = s.get(QString::fromLatin1(c.key));
        QString error;
        EXPECT_EQ(s.apply(QString::fromLatin1(c.key), QString::fromLatin1(c.value), &error), c.ok);
        // The error text is filled exactly when the value is refused, so callers can rely on
        // either sign.
        EXPECT_EQ(error.isEmpty(), c.ok) << error.toStdString();
        if (!c.ok) {
            EXPECT_TRUE(error.contains(QString::fromLatin1(c.key)));
            EXPECT_EQ(s.get(QString::fromLatin1(c.key)), before);
        }
    }
    Settings s;
    QString error;
    ASSERT_FALSE(s.apply(QStringLiteral("httpTimeoutMs"), QStringLiteral("abc"), &error));
    EXPECT_EQ(error, QStringLiteral("Setting \"httpTimeoutMs\" takes a whole number from 100 to 600000, not \"abc\""));
    EXPECT_EQ(s.getInt(QStringLiteral("httpTimeoutMs")), 20000);
    // set() lets the bad text in, so getInt() is the last guard and has to fall back by itself.
    s.set(QStringLiteral("httpTimeoutMs"), QStringLiteral("abc"));
    EXPECT_EQ(s.getInt(QStringLiteral("httpTimeoutMs")), 20000) << "an unchecked bad value reads as the default";

    const QString path = dir.filePath(QStringLiteral("n.json"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"shopApiKey": "k", "httpMaxBytes": -1})");
    f.close();
    EXPECT_FALSE(s.loadFile(path, &error));
    EXPECT_TRUE(error.startsWith(QLatin1String("Setting \"httpMaxBytes\" takes a whole number")))
        << error.toStdString();
    // The key comes first in the file and is valid, yet it is not kept because the number after it
    // is refused.
    EXPECT_TRUE(s.get(QStringLiteral("shopApiKey")).isEmpty());
}

TEST(AppOptions, ParsesTheDesktopOptions)
{
    AppOptions o;
    QString error;
    ASSERT_TRUE(AppOptions::parse(
        { QStringLiteral("app"), QStringLiteral("--data-dir"), QStringLiteral("/tmp/x"), QStringLiteral("--open"),
            QStringLiteral("missions"), QStringLiteral("--screenshot"), QStringLiteral("s.png"),
            QStringLiteral("--screenshot-delay"), QStringLiteral("300"), QStringLiteral("--mode"),
            QStringLiteral("pvp"), QStringLiteral("--list-panels"), QStringLiteral("--link"),
            QStringLiteral("skarveld-lantern://h/shop"), QStringLiteral("--window-size"), QStringLiteral("360x640") },
        o, &error))
        << error.toStdString();
    EXPECT_EQ(o.link, QStringLiteral("skarveld-lantern://h/shop"));
    EXPECT_EQ(o.windowSize, QSize(360, 640));
    EXPECT_EQ(o.dataDir, QStringLiteral("/tmp/x"));
    EXPECT_EQ(o.open, QStringLiteral("missions"));
    EXPECT_EQ(o.screenshotDelayMs, 300);
    EXPECT_TRUE(o.listPanels);
    AppOptions plain;
    ASSERT_TRUE(
        AppOptions::parse({ QStringLiteral("app"), QStringLiteral("skarveld-lantern://h/shop") }, plain, &error))
        << error.toStdString();
    // A link given without --link lands in the same field. There is room for one only, so the two
    // plain arguments in the next call are an error.
    EXPECT_EQ(plain.link, QStringLiteral("skarveld-lantern://h/shop")) << "the URL handler's one plain argument";
    EXPECT_FALSE(
        AppOptions::parse({ QStringLiteral("app"), QStringLiteral("a://x"), QStringLiteral("b://y") }, o, &error));
    // A delay that is not a number and a mode that is not known fail the parse; neither is
    // replaced by a default.
    EXPECT_FALSE(AppOptions::parse(
        { QStringLiteral("app"), QStringLiteral("--quit-after"), QStringLiteral("soon") }, o, &error));
    EXPECT_FALSE(
        AppOptions::parse({ QStringLiteral("app"), QStringLiteral("--mode"), QStringLiteral("both") }, o, &error));
}

TEST_F(SettingsTest, FileStoreRefusesPathsOutsideItsRootAndReplacesAtomically)
{
    // A refused path comes back empty. The third case starts inside the root and climbs out later,
    // so looking at the first part of the path alone would miss it.
    EXPECT_TRUE(files->path(QStringLiteral("../x")).isEmpty());
    EXPECT_TRUE(files->path(QStringLiteral("/etc/passwd")).isEmpty());
    EXPECT_TRUE(files->path(QStringLiteral("data/../../x")).isEmpty());
    EXPECT_FALSE(files->write(QStringLiteral("../escape"), "x"));
    ASSERT_TRUE(files->write(QStringLiteral("data/traps"), "old"));
    ASSERT_TRUE(files->write(QStringLiteral("data/traps"), "new"));
    EXPECT_EQ(files->read(QStringLiteral("data/traps")).value(), QByteArray("new"));
    // An empty path would mean the root itself, so it is refused and the whole store cannot be
    // wiped by a missing name.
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
    // Each character is allowed by itself, so it is the length of 101 that gets this name refused.
    EXPECT_FALSE(isPlainFileName(QString(101, QLatin1Char('a'))));
}
