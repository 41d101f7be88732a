/*
 * Checks a page of app cards and contact buttons against a scripted network, clock and device.
 * Show puts up the shipped list if no newer one has arrived and asks for the served list, which
 * replaces it when its version is higher. Cards are filtered by the platform's store links and
 * sorted by a computed value, and their pictures come from the icon handler, which looks in the
 * shipped images, then in the image folder, then on the network. The fake network answers within
 * the call unless an address is set to hang, so tests that need the time in between hang the
 * address before calling Show.
 */
#include "app/links/ContactAppsScript.h"

#include "app/links/ContactAppImgHandler.h"
#include "app/links/SocialAppCard.h"
#include "app/links/SocialButton.h"
#include "support/TestEnv.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>

using namespace lantern;
using lantern::test::LanternTest;

namespace {

// Builds an app entry whose name is the icon in capitals, so a test can tell the expected card
// title from the icon alone. Without links the entry suits the sorting tests, which never build a
// card from it.
SocialApp socialApp(const char* icon, bool highlighted, std::vector<QString> contexts, std::vector<AppLink> links = {})
{
    SocialApp a;
    a.icon = QString::fromLatin1(icon);
    a.name = a.icon.toUpper();
    a.color = QStringLiteral("14c1fa");
    a.highlighted = highlighted;
    a.contexts = std::move(contexts);
    a.links = std::move(links);
    return a;
}

// The two links differ in their path, so the link a card opens tells which platform was chosen.
std::vector<AppLink> both(const char* icon)
{
    return { { QStringLiteral("ios"), QStringLiteral("https://store.example/ios/") + QString::fromLatin1(icon) },
        { QStringLiteral("android"), QStringLiteral("https://store.example/android/") + QString::fromLatin1(icon) } };
}

// Returns a real encoded picture, because the icon handler has to decode what it downloads and the
// button takes its width from the result.
QByteArray png(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is filled before it is saved.
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file name to take the format from, so the format is given by name.
    image.save(&buffer, "PNG");
    return bytes;
}

/// A served list: two shipped-icon apps, one app only on iOS, one on Android whose icon is served,
/// and three contacts of which one has a wide served icon.
SocialData servedList()
{
    SocialData d;
    // The version must be higher than the shipped list's 1, or the page would keep the shipped
    // list.
    d.version = 2;
    d.apps = { socialApp("tidewatch", false, { "tools" }, { { "ios", "https://store.example/ios/tidewatch" } }),
        socialApp("skarveld-lantern", true, { "skarveld" }, both("skarveld-lantern")),
        socialApp("harbour-knots", false, { "game" }, { { "android", "https://store.example/android/knots" } }),
        socialApp("skarveld-emotes", true, { "skarveld" }, both("skarveld-emotes")) };
    // The last contact carries the word "email" where the others have an address, and its button
    // writes a mail instead of opening a link.
    d.contacts = { { QStringLiteral("chat"), QStringLiteral("https://chat.example/lantern") },
        { QStringLiteral("forum"), QStringLiteral("https://forums.example/lantern") },
        { QStringLiteral("email"), QStringLiteral("email") } };
    return d;
}

} // namespace

// Starts the icon handler before the page that is given a reference to it. The members are
// declared in the same order, so the page is destroyed first and never outlives its icons.
class ContactAppsTest : public LanternTest {
protected:
    ContactAppsTest()
    {
        makeApp();
        icons = std::make_unique<ContactAppImgHandler>(http, *files, settings);
        icons->start();
        page = std::make_unique<ContactAppsScript>(http, time, device, firebase, settings, *icons);
        page->start();
        // These are the default answers; a test that wants to hold one back calls hang for the
        // same address before it is asked for.
        http.respond(listUrl(), encodeJson(servedList()));
        http.respond(iconUrl("harbour-knots"), png(256, 256));
        http.respond(iconUrl("forum"), png(600, 200));
    }

    [[nodiscard]] QString listUrl() const { return settings.get(QStringLiteral("socialDataUrl")); }
    [[nodiscard]] QString iconUrl(const QString& name) const
    {
        return settings.get(QStringLiteral("contactImgBaseUrl")) + name + QStringLiteral(".png");
    }
    // Lists the icons in the order of the cards, so one comparison checks both the filter and the
    // sorting.
    [[nodiscard]] QStringList cardIcons() const
    {
        QStringList out;
        for (const SocialAppCard* card : page->cards()) {
            out << card->iconName();
        }
        return out;
    }

    std::unique_ptr<ContactAppImgHandler> icons;
    std::unique_ptr<ContactAppsScript> page;
};

// The value is a sum: 10 for highlighted, 2 for the context "skarveld", 1 for "game", and minus 5
// for this app itself. A highlighted entry of this app therefore gets 10 + 2 - 5 = 7 and still
// ranks above apps that are not highlighted. Contexts are compared with their case, so "Skarveld"
// adds nothing and tidewatch stays at 0.
TEST_F(ContactAppsTest, SortingValuesRankHighlightedAppsOfThisGameFirstAndThisAppLower)
{
    const struct {
        SocialApp app;
        int value;
    } cases[] = {
        { socialApp("skarveld-emotes", true, { "skarveld" }), 12 },
        { socialApp("skarveld-pixels", false, { "skarveld", "game" }), 3 },
        { socialApp("skarveld-lantern", true, { "skarveld" }), 7 },
        { socialApp("skarveld-lantern", false, {}), -5 },
        { socialApp("harbour-knots", false, { "game" }), 1 },
        { socialApp("tidewatch", false, { "tools", "Skarveld" }), 0 },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ContactAppsScript::GetSortingValue(c.app), c.value) << c.app.icon.toStdString();
    }
}

TEST_F(ContactAppsTest, TheShippedListShowsAtOnceAndANewerServedListReplacesIt)
{
    QSignalSpy rebuilt(page.get(), &ContactAppsScript::contentChanged);
    // Holds the served list back, so that what shows first can only be the shipped one.
    http.hang(listUrl());
    page->Show();
    EXPECT_EQ(page->listVersion(), 1);
    EXPECT_TRUE(page->refreshing());
    // Desktop counts as "android": the iOS-only app has no card; this app comes after the
    // emote app that shares its value apart from the self penalty.
    EXPECT_EQ(cardIcons(), (QStringList { "skarveld-emotes", "skarveld-lantern", "skarveld-pixels", "lantern-quiz" }));
    EXPECT_EQ(rebuilt.size(), 1);

    // Showing the page again while a refresh is under way sends a second request, and the page
    // counts as refreshing until both have ended.
    page->Show();
    ASSERT_EQ(http.requests().size(), 2);
    EXPECT_EQ(http.requests()[0].header("accept"), QByteArray("application/json; charset=UTF-8"));
    http.release(listUrl(), HttpResponse { encodeJson(servedList()), {}, 200 });
    EXPECT_TRUE(page->refreshing()) << "the second refresh is still on its way";
    http.release(listUrl(), HttpResponse { encodeJson(servedList()), {}, 200 });
    EXPECT_FALSE(page->refreshing());
    EXPECT_EQ(page->listVersion(), 2);
    // The served values are 12, 7 and 1, and tidewatch is missing because it has no android link.
    EXPECT_EQ(cardIcons(), (QStringList { "skarveld-emotes", "skarveld-lantern", "harbour-knots" }));
    // One rebuild was for the shipped list and one for the served list. The second answer had the
    // same version and caused none.
    EXPECT_EQ(rebuilt.size(), 2);

    // The same version again changes nothing; neither does a failure or a text that is no list.
    page->Show();
    http.release(listUrl(), HttpResponse { encodeJson(servedList()), {}, 200 });
    page->Show();
    // An answer with status 200 that is no list counts as a failed refresh, just like a refused
    // connection, and the cards on screen stay.
    http.release(listUrl(), HttpResponse { "<html>", {}, 200 });
    EXPECT_TRUE(log.contains(QStringLiteral("Apps list does not parse: ")));
    EXPECT_TRUE(page->refreshFailed());
    page->Show();
    http.release(listUrl(), HttpResponse { {}, QStringLiteral("Connection refused"), 0 });
    EXPECT_TRUE(page->refreshFailed());
    EXPECT_FALSE(page->refreshing());
    // Three more refreshes leave the count at 2, so the cards are not rebuilt without need.
    EXPECT_EQ(rebuilt.size(), 2);
    EXPECT_EQ(page->listVersion(), 2);
}

TEST_F(ContactAppsTest, OnIosTheAppsWithIosLinksGetCards)
{
    // Set before Show, because the cards are built for the platform in force at that time.
    device.platformValue = Device::Platform::IOS;
    page->Show();
    EXPECT_EQ(page->platform(), QStringLiteral("ios"));
    // On this platform harbour-knots drops out, as it has an android link only, and tidewatch
    // comes in last with its value of 0.
    EXPECT_EQ(cardIcons(), (QStringList { "skarveld-emotes", "skarveld-lantern", "tidewatch" }));
    EXPECT_EQ(page->cards().back()->link(), QStringLiteral("https://store.example/ios/tidewatch"));
}

TEST_F(ContactAppsTest, CardsAndButtonsOpenTheirLinksAndTheMailButtonWritesToSupport)
{
    page->Show();
    const SocialAppCard* first = page->cards().front();
    // The colour of the entry becomes a rich text tag around the name, with the number sign added
    // here and not stored in the list.
    EXPECT_EQ(first->title(), QStringLiteral("<color=#14c1fa>SKARVELD-EMOTES</color>"));
    page->cards().front()->Clicked();
    EXPECT_EQ(device.openedUrls.last(), QStringLiteral("https://store.example/android/skarveld-emotes"));
    EXPECT_EQ(analytics.events.last().event, QStringLiteral("SocialApp"));
    EXPECT_EQ(analytics.events.last().value.toString(), QStringLiteral("skarveld-emotes"));

    ASSERT_EQ(page->buttons().size(), 3u);
    page->buttons()[0]->Clicked();
    EXPECT_EQ(device.openedUrls.last(), QStringLiteral("https://chat.example/lantern"));
    EXPECT_EQ(analytics.events.last().event, QStringLiteral("SocialContact"));
    EXPECT_EQ(analytics.events.last().value.toString(), QStringLiteral("chat"));
    // The count is taken before the mail button is pressed, to show that writing a mail opens no
    // link besides.
    const int opened = int(device.openedUrls.size());
    page->buttons()[2]->Clicked();
    EXPECT_EQ(device.openedUrls.size(), opened);
    ASSERT_EQ(device.mails.size(), 1);
    // The fake device records a mail as address, bar and subject. The subject arrives
    // percent-encoded, and the desktop uses the letter I.
    EXPECT_EQ(device.mails[0],
        settings.get(QStringLiteral("supportMail")) + QStringLiteral("|Feedback%20-%20Skarveld%20Lantern%20%28I-")
            + Settings::appVersion() + QStringLiteral("%29"));
}

// Android gets the letter A, iOS and the desktop get I. The version is encoded too, so the plus in
// "1.0.0+beta" turns into %2B, while hyphens and dots stay as they are.
TEST_F(ContactAppsTest, TheMailSubjectNamesThePlatformAndIsPercentEncoded)
{
    const struct {
        Device::Platform platform;
        const char* version;
        const char* subject;
    } cases[] = {
        { Device::Platform::Android, "3.4.1", "Feedback%20-%20Skarveld%20Lantern%20%28A-3.4.1%29" },
        { Device::Platform::IOS, "3.4.1", "Feedback%20-%20Skarveld%20Lantern%20%28I-3.4.1%29" },
        { Device::Platform::Desktop, "1.0.0+beta", "Feedback%20-%20Skarveld%20Lantern%20%28I-1.0.0%2Bbeta%29" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            SocialButton::mailSubject(c.platform, QString::fromLatin1(c.version)), QString::fromLatin1(c.subject));
    }
}

TEST_F(ContactAppsTest, SizesFitOneSecondAfterTheBuildAndAWideIconWidensItsButton)
{
    // Holds the wide icon back, so the first measuring finds this button at its default width.
    http.hang(iconUrl(QStringLiteral("forum")));
    page->Show();
    ASSERT_EQ(page->listVersion(), 2);
    QSignalSpy sized(page.get(), &ContactAppsScript::sizesChanged);
    // Stepping to 999 ms and then one more pins the delay to exactly one second.
    time.advance(999);
    EXPECT_EQ(sized.size(), 0);
    time.advance(1);
    ASSERT_EQ(sized.size(), 1);
    // Three buttons of 200 with a gap of 10 each and a margin of 20 give 650.
    EXPECT_EQ(page->contactStripWidth(), 20 + 3 * (200 + 10));
    // The served list yields three cards on this platform, so the height is 3 * 300 + 100 = 1000.
    EXPECT_EQ(page->cardAreaHeight(), 300 * 3 + 100);

    // The wide icon arrives late; its button widens and the strip follows.
    http.release(iconUrl(QStringLiteral("forum")), HttpResponse { png(600, 200), {}, 200 });
    const SocialButton* forum = page->buttons()[1];
    // The button takes the size of the picture, here 600 by 200. The strip follows without another
    // wait and grows from 650 to 20 + 210 + 610 + 210 = 1050.
    EXPECT_EQ(forum->width(), 600);
    EXPECT_EQ(forum->height(), 200);
    EXPECT_EQ(page->contactStripWidth(), 20 + (200 + 10) + (600 + 10) + (200 + 10));
}

TEST_F(ContactAppsTest, IconsComeShippedCachedOrDownloadedIntoTheImageFolder)
{
    QStringList sources;
    auto collect = [&](const QImage& picture, const QString& source) {
        EXPECT_FALSE(picture.isNull());
        sources << source;
    };
    // A shipped icon is handed over within the call and needs neither a request nor a context
    // object.
    icons->GetIcon(QStringLiteral("chat"), nullptr, collect);
    EXPECT_EQ(sources, QStringList { QStringLiteral("qrc:/Images/ContactApps/chat.png") });
    EXPECT_TRUE(http.requests().isEmpty());

    QObject context;
    // The fake network answers at once, so the downloaded icon has been written to the image
    // folder and handed over when the call returns.
    icons->GetIcon(QStringLiteral("forum"), &context, collect);
    ASSERT_EQ(sources.size(), 2);
    EXPECT_TRUE(
        sources[1].startsWith(QStringLiteral("file://")) && sources[1].endsWith(QStringLiteral("/images/forum.png")));
    EXPECT_TRUE(files->exists(QStringLiteral("images/forum.png")));
    EXPECT_TRUE(log.has(QStringLiteral("Starting Download for Icon: forum")));
    EXPECT_TRUE(log.has(QStringLiteral("File Downloaded: forum")));
    // The third picture comes from the kept file, so the number of requests stays at 1.
    icons->GetIcon(QStringLiteral("forum"), &context, collect);
    EXPECT_EQ(http.count(iconUrl(QStringLiteral("forum"))), 1) << "the kept copy is used";
    EXPECT_EQ(sources.size(), 3);
}

// The callback stands for a picture that can be used, so it is not called on failure, and handed
// must stay 0 through every case below.
TEST_F(ContactAppsTest, AnIconThatCannotBeHadIsNotHandedOverAndNothingBadIsKept)
{
    int handed = 0;
    auto count = [&](const QImage&, const QString&) { ++handed; };
    http.fail(iconUrl(QStringLiteral("social-x")), QStringLiteral("Host not found"));
    icons->GetIcon(QStringLiteral("social-x"), nullptr, count);
    EXPECT_TRUE(log.has(QStringLiteral("Error Download File: Host not found")));
    EXPECT_TRUE(log.contains(QStringLiteral("Error Load File: ")));

    // The download itself succeeds here, but the body is no picture. Keeping it would make later
    // calls find a broken file in place of asking again.
    http.respond(iconUrl(QStringLiteral("broken")), "<html>not found</html>");
    icons->GetIcon(QStringLiteral("broken"), nullptr, count);
    EXPECT_FALSE(files->exists(QStringLiteral("images/broken.png")));

    // The name becomes part of both a file path and an address, so one with a slash or dots could
    // reach outside the image folder. The two requests counted below are those for social-x and
    // broken.
    for (const QString& name : { QStringLiteral("../prefs"), QStringLiteral("a/b"), QStringLiteral("..") }) {
        icons->GetIcon(name, nullptr, count);
    }
    EXPECT_EQ(http.requests().size(), 2) << "names that are no plain file names are refused";

    // A card that is gone when its download ends gets nothing.
    http.hang(iconUrl(QStringLiteral("harbour-knots")));
    // The context stands in for a card. It is destroyed while the request is pending, so the late
    // answer must not reach a callback whose owner is gone.
    auto context = std::make_unique<QObject>();
    icons->GetIcon(QStringLiteral("harbour-knots"), context.get(), count);
    context.reset();
    http.release(iconUrl(QStringLiteral("harbour-knots")), HttpResponse { png(8, 8), {}, 200 });
    EXPECT_EQ(handed, 0);
}
