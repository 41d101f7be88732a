/*
 * Checks which roster of names is used when there is a shipped copy, a saved copy in data/patreon
 * and a copy on the server. Execute asks for versions.json and fetches patreon.json only when the
 * version given there is above the local one. A download that decodes is saved and shown through
 * the store's text, while a failed one leaves file, version and names as they were. Tests
 * therefore put files and answers in place before Execute, then read the version, the file, the
 * text and the log.
 */
#include "data/EternalController.h"

#include "data/DataControlScript.h"
#include "support/TestEnv.h"

#include <memory>

using namespace lantern;
using lantern::test::LanternTest;

namespace {

// The shipped roster is at version 5 and lists "Astrid_Plays" first.
constexpr int kShippedVersion = 5;

// Encodes through the app's own DataHolder and encodeJson, so the same call can serve as the
// server's answer and as the expected content of the saved file.
QByteArray rosterDoc(int version, const QStringList& names)
{
    DataHolder<EternalEntry> doc;
    doc.version = version;
    doc.hasData = true;
    for (const QString& n : names) {
        doc.data.push_back(EternalEntry { n, {}, {}, {} });
    }
    return encodeJson(doc);
}

} // namespace

class EternalControllerTest : public LanternTest {
protected:
    EternalControllerTest()
    {
        makeApp();
        // The store comes first because the controller is constructed with a reference to it.
        store = std::make_unique<DataControlScript>(*files, firebase, device, settings);
        roster = std::make_unique<EternalController>(time, http, *files, settings, *store);
    }

    // Answers and counts are keyed by this plain address, although the requests themselves also
    // carry a time stamp.
    [[nodiscard]] QString url(const QString& file) const
    {
        return settings.get(QStringLiteral("eternalsBaseUrl")) + file;
    }

    // Declared before the roster so that it is destroyed after it; the roster was built on this
    // store.
    std::unique_ptr<DataControlScript> store;
    std::unique_ptr<EternalController> roster;
};

TEST_F(EternalControllerTest, ANewerRosterOnTheServerReplacesTheNamesOnScreen)
{
    http.respond(url(QStringLiteral("versions.json")), R"({"patreon": 6, "bl3": 1})");
    http.respond(
        url(QStringLiteral("patreon.json")), rosterDoc(6, { QStringLiteral("Nightjar"), QStringLiteral("Quillon") }));
    roster->Execute();

    EXPECT_EQ(http.count(url(QStringLiteral("patreon.json"))), 1);
    EXPECT_EQ(roster->getFileVersion(QStringLiteral("patreon")), 6);
    EXPECT_EQ(files->read(QStringLiteral("data/patreon")),
        rosterDoc(6, { QStringLiteral("Nightjar"), QStringLiteral("Quillon") }));
    // Testing the end of the text shows that no shipped name is left after the two downloaded
    // ones.
    EXPECT_TRUE(store->patreonText().endsWith(QStringLiteral("\n1 - Nightjar\n2 - Quillon")))
        << store->patreonText().toStdString();
    EXPECT_EQ(store->patreonHeight(), 200);
    // Starts one tick below the present so that a first stamp equal to now passes. After that each
    // stamp must be strictly greater than the one before.
    qint64 previous = Clock::ticksOf(time.now()) - 1;
    for (const auto& request : http.requests()) {
        EXPECT_EQ(request.header("accept"), QByteArray("application/json; charset=UTF-8")) << request.url.toStdString();
        EXPECT_GT(stampOf(request.url), previous) << request.url.toStdString();
        previous = stampOf(request.url);
    }
}

TEST_F(EternalControllerTest, NoDownloadUnlessTheServerIsAhead)
{
    // The local version is the higher of the shipped 5 and the persisted one, and a download needs
    // a greater number from the server. The fourth document is valid JSON but a list, so it has no
    // members to read a version from.
    const struct {
        const char* what;
        const char* document;
        int persisted; // 0: none
    } cases[] = {
        { "shipped 5, persisted 5, server 5", R"({"patreon": 5})", 5 },
        { "persisted 7 over server 6", R"({"patreon": 6})", 7 },
        { "document without patreon reads 0", R"({"bl3": 9})", 0 },
        { "document that does not parse", R"(["patreon", 9])", 0 },
        { "server version past 32 bits", R"({"patreon": 99999999999})", 0 },
        { "server version a float", R"({"patreon": 1e300})", 0 },
    };
    for (const auto& c : cases) {
        // Clears the roster saved by the row before; otherwise version 7 from the second row would
        // still count in the third.
        files->removeRecursive(QStringLiteral("data"));
        if (c.persisted) {
            ASSERT_TRUE(
                files->write(QStringLiteral("data/patreon"), rosterDoc(c.persisted, { QStringLiteral("Keeper") })));
        }
        http.clearRequests();
        http.respond(url(QStringLiteral("versions.json")), c.document);
        // A new controller is made after the file is in place, so no version held from an earlier
        // row carries over.
        roster = std::make_unique<EternalController>(time, http, *files, settings, *store);
        roster->Execute();
        EXPECT_EQ(http.count(url(QStringLiteral("patreon.json"))), 0) << c.what;
        EXPECT_EQ(roster->getFileVersion(QStringLiteral("patreon")), std::max(c.persisted, kShippedVersion)) << c.what;
    }
    // The log is not cleared between rows, so one check after the loop is enough.
    EXPECT_TRUE(log.contains(QStringLiteral("Error Getting Descriptor: "))) << "the unparsable document is logged";
}

TEST_F(EternalControllerTest, TheShippedRosterStaysWhenTheServerFails)
{
    http.fail(url(QStringLiteral("versions.json")), QStringLiteral("Request timed out"));
    roster->Execute();
    EXPECT_TRUE(log.has(QStringLiteral("Checking Eternals Version")));
    EXPECT_TRUE(log.has(QStringLiteral("Error Getting Descriptor: Request timed out")));
    EXPECT_EQ(roster->getFileVersion(QStringLiteral("patreon")), kShippedVersion);
    EXPECT_TRUE(store->patreonText().contains(QStringLiteral("\n1 - Astrid_Plays")));

    http.respond(url(QStringLiteral("versions.json")), R"({"patreon": 6})");
    http.fail(url(QStringLiteral("patreon.json")), QStringLiteral("Response larger than 10 bytes"));
    roster->CheckForUpdates();
    // This line repeats the address of the failed request with its stamp, so the expected text is
    // taken from the recorded request.
    EXPECT_TRUE(log.has(QStringLiteral("Error Download File (") + http.requests().back().url
        + QStringLiteral("): Response larger than 10 bytes")));
    EXPECT_EQ(roster->getFileVersion(QStringLiteral("patreon")), kShippedVersion);
    EXPECT_FALSE(files->exists(QStringLiteral("data/patreon")));
}

TEST_F(EternalControllerTest, AnUnreadablePersistedRosterIsIgnored)
{
    ASSERT_TRUE(files->write(QStringLiteral("data/patreon"), "{ broken"));
    // The server offers 5, the same as the shipped roster, so no download can hide what became of
    // the broken file.
    http.respond(url(QStringLiteral("versions.json")), R"({"patreon": 5})");
    roster->Execute();
    EXPECT_EQ(roster->getFileVersion(QStringLiteral("patreon")), kShippedVersion);
    EXPECT_FALSE(roster->patreons().empty());
    roster->UpdateData(QStringLiteral("bl3"));
    EXPECT_EQ(roster->getFileVersion(QStringLiteral("bl3")), -1) << "only the roster reloads";
}

TEST(EternalEscape, PercentEncodesReservedCharactersAndSpaces)
{
    // A space becomes %20 and not a plus sign, and a real plus becomes %2B, so the two stay
    // distinct.
    EXPECT_EQ(
        EternalController::MyEscapeURL(QStringLiteral("a b+c/d?e=f&g")), QStringLiteral("a%20b%2Bc%2Fd%3Fe%3Df%26g"));
    EXPECT_EQ(
        EternalController::MyEscapeURL(QStringLiteral("plain-name_1.json~")), QStringLiteral("plain-name_1.json~"));
}

TEST_F(EternalControllerTest, ARosterVersionPastThirtyTwoBitsIsNeverUsed)
{
    // Cut to 32 bits, 99999999999 would read as 1215752191 and outrank the shipped 5 and later
    // server versions, pinning this roster for good.
    ASSERT_TRUE(
        files->write(QStringLiteral("data/patreon"), R"({"version": 99999999999, "data": [{"text": "Pinned"}]})"));
    http.respond(url(QStringLiteral("versions.json")), R"({"patreon": 4})");
    roster->Execute();
    EXPECT_EQ(roster->getFileVersion(QStringLiteral("patreon")), kShippedVersion);
    EXPECT_TRUE(store->patreonText().contains(QStringLiteral("\n1 - Astrid_Plays")));
}

TEST_F(EternalControllerTest, ADownloadedRosterThatDoesNotDecodeKeepsTheOneInUse)
{
    const QByteArray good = rosterDoc(6, { QStringLiteral("Nightjar") });
    // The saved 6 beats the shipped 5 and the server's 7 beats the saved 6, so the download is
    // really tried before its cut-off body is refused.
    ASSERT_TRUE(files->write(QStringLiteral("data/patreon"), good));
    http.respond(url(QStringLiteral("versions.json")), R"({"patreon": 7})");
    http.respond(url(QStringLiteral("patreon.json")), R"({"version": 7, "data": [{"text": "Quil)");
    roster->Execute();
    EXPECT_EQ(http.count(url(QStringLiteral("patreon.json"))), 1);
    EXPECT_EQ(files->read(QStringLiteral("data/patreon")), good);
    EXPECT_EQ(roster->getFileVersion(QStringLiteral("patreon")), 6);
    EXPECT_TRUE(store->patreonText().endsWith(QStringLiteral("\n1 - Nightjar")));
    EXPECT_TRUE(log.contains(QStringLiteral("Downloaded file patreon does not decode: Not valid JSON")));
}
