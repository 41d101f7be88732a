/*
 * Opens the cosmetic detail dialog with a card's picture and follows what comes later: a sharper
 * picture, a Lego version that takes turns with it, a history line, share messages and a video
 * button. Each Show replaces the item, so a picture or history answer that belongs to an earlier
 * one must be dropped when it arrives. The fixture's clock, web client, device and picture loader
 * move or answer when a test tells them to, which fixes the order of these late events. The dialog
 * and its panel share the open state, and closing either one must stop the alternation.
 */
#include "app/Panel.h"
#include "pvp/cosmetics/CosmeticHistoryLine.h"
#include "pvp/cosmetics/QuickImageDialogScript.h"
#include "services/FirebaseControl.h"
#include "unit/cosmetics/CosmeticsFixture.h"

#include <nlohmann/json.hpp>

using namespace lantern;
using namespace lantern::test;

namespace {

class CosmeticDetailTest : public CosmeticsTest {
protected:
    // The dialog is made in the body because the two addresses should be in the settings before it
    // exists. The members declared below are ready by then, since they are initialised before the
    // body runs.
    CosmeticDetailTest()
    {
        settings.set(QStringLiteral("historyUrl"), historyUrl);
        settings.set(QStringLiteral("cosmeticShareUrl"), QStringLiteral("https://web.test/sharing?code="));
        dialog = std::make_unique<QuickImageDialogScript>(
            QuickImageDialogScript::Services { time, time, http, settings, device, firebase }, pictures, art, *videos,
            &panel);
        // Showing a V-Bucks item outside the shop posts to this address, so the tests that are not
        // about history get a plain answer too.
        http.respond(historyUrl, "{}");
    }

    // Shows a shop or catalogue item. The defaults describe a catalogue item with no sharper
    // picture and no Lego version, which means the picture loader is asked for nothing.
    void show(const CosmeticsResponse& item, bool isSale = false, double width = 600, double height = 600,
        const QString& featured = {}, const QString& lego = {})
    {
        dialog->Show(QImage(int(width), int(height), QImage::Format_RGB32), width, height, featured, isSale, false,
            item.id, item, std::nullopt, lego);
    }
    void showUpcoming(const CosmeticUpcoming& item, const QString& imgId)
    {
        // The size is passed apart from the image: this one is 10 × 10 but is reported as 600 ×
        // 600, and the dialog goes by the reported size.
        dialog->Show(QImage(10, 10, QImage::Format_RGB32), 600, 600, {}, false, true, imgId, std::nullopt, item, {});
    }

    // The panel is declared before the dialog that receives its address, so it is destroyed after
    // it.
    const QString historyUrl = QStringLiteral("https://web.test/api/history");
    Panel panel { QStringLiteral("CosmeticDetail-IsDialog"), nullptr };
    std::unique_ptr<QuickImageDialogScript> dialog;
};

TEST_F(CosmeticDetailTest, ThePictureIsEnlargedWithinItsLimits)
{
    struct Case {
        double width, height, screenW, screenH, shownW, shownH;
    };
    // The size is first multiplied by 1.25, then the width is brought between its limits and the
    // height follows in proportion. For 1000 × 500 that is 1250 × 625, cut to 1000 × 500; for 300
    // × 200 it is 375 × 250, doubled to 750 × 500. The cases run in order on one dialog, and the
    // last depends on the wide window before it.
    const Case cases[] = {
        { 600, 600, 1080, 1920, 750, 750 }, // 750 fits 1000 and is not below 750
        { 1000, 500, 1080, 1920, 1000, 500 }, // 1250 is cut to 1000
        { 300, 200, 1080, 1920, 750, 500 }, // 375 is raised to 750
        { 333, 333, 1080, 1920, 750, 750 }, // 416.25 × (750 / 416) cut to whole units
        { 1000, 500, 1600, 1200, 900, 450 }, // a wide window: at most 900
        { 1000, 500, 1080, 1920, 900, 450 }, // and it stays so
    };
    for (const Case& c : cases) {
        // The screen size comes before show, which is where the limits are applied to the picture.
        dialog->setScreenSize(c.screenW, c.screenH);
        show(cosmetic(QStringLiteral("a")), false, c.width, c.height);
        EXPECT_DOUBLE_EQ(dialog->imageWidth(), c.shownW) << c.width << "×" << c.height;
        EXPECT_DOUBLE_EQ(dialog->imageHeight(), c.shownH) << c.width << "×" << c.height;
    }
    EXPECT_TRUE(panel.isOpen());
}

TEST_F(CosmeticDetailTest, TheHighResolutionPictureReplacesTheCardsAndLateOnesAreIgnored)
{
    const QString gallery = QStringLiteral("https://cdn.test/a/featured.png");
    show(cosmetic(QStringLiteral("a")), false, 600, 600, gallery);
    ASSERT_EQ(pictures.requests.size(), 1);
    EXPECT_EQ(int(pictures.requests[0].kind), int(CosmeticPictures::Kind::Uncached));
    EXPECT_TRUE(dialog->isWanted(gallery));
    // Kept so that the checks below can tell that the card's picture was both replaced and
    // released.
    const QString cardPicture = dialog->imageSource();

    // 2000 × 1000 grows to 2500 × 1250 and is then cut to a width of 1000, so the sharper picture
    // goes through the same limits as the card's.
    pictures.deliver(gallery, 2000, 1000);
    EXPECT_TRUE(dialog->highResolution());
    EXPECT_DOUBLE_EQ(dialog->imageWidth(), 1000);
    EXPECT_DOUBLE_EQ(dialog->imageHeight(), 500);
    EXPECT_NE(dialog->imageSource(), cardPicture);
    EXPECT_TRUE(pictures.released.contains(cardPicture));

    // Another item: the first item's picture arriving late changes nothing.
    show(cosmetic(QStringLiteral("b")));
    const QString shown = dialog->imageSource();
    EXPECT_FALSE(dialog->isWanted(gallery));
    // Had this picture been accepted, the width would be 1000, as it was for the first item. The
    // 750 below comes from the second item's own 600.
    dialog->SpriteLoaded(QImage(8, 8, QImage::Format_RGB32), 2000, 1000, gallery);
    EXPECT_EQ(dialog->imageSource(), shown);
    EXPECT_DOUBLE_EQ(dialog->imageWidth(), 750);

    // Short addresses are not asked for; a failure is only logged.
    pictures.requests.clear();
    // Neither "false" nor "x" is long enough to be an address, so no request is made for the
    // featured picture or for the Lego one.
    show(cosmetic(QStringLiteral("c")), false, 600, 600, QStringLiteral("false"), QStringLiteral("x"));
    EXPECT_TRUE(pictures.requests.isEmpty());
    dialog->onError(QStringLiteral("Failed to download file."));
    // The log gets the dialog's own message and not the text of the error it was given.
    EXPECT_TRUE(log.has(QStringLiteral("Failed to load a better image.")));
}

TEST_F(CosmeticDetailTest, TheLegoVersionAlternatesOnlyWhileTheDialogIsOpen)
{
    const QString lego = QStringLiteral("https://cdn.test/lego/icon.png");
    show(cosmetic(QStringLiteral("o")), false, 600, 600, {}, lego);
    // The alternation starts when the Lego picture arrives and not when the dialog opens. Until
    // the first turn the normal picture stays.
    pictures.deliver(lego, 400, 800);
    EXPECT_FALSE(dialog->showingLego());
    // One millisecond short of the four seconds that the normal picture is shown. The next step of
    // 1 reaches the limit exactly.
    time.advance(3999);
    EXPECT_FALSE(dialog->showingLego());
    time.advance(1);
    EXPECT_TRUE(dialog->showingLego());
    EXPECT_DOUBLE_EQ(dialog->imageWidth(), 750);
    // 400 × 800 becomes 500 × 1000 and is raised by 1.5 to a width of 750, which makes it 1500
    // high. Only the width is limited, so a tall picture may come out much higher than wide.
    EXPECT_DOUBLE_EQ(dialog->imageHeight(), 1500) << "the Lego picture keeps its proportions";
    // The Lego picture stays for three seconds and the normal one for four, so a full turn takes
    // seven.
    time.advance(3000);
    EXPECT_FALSE(dialog->showingLego());
    time.advance(4000);
    EXPECT_TRUE(dialog->showingLego());

    dialog->CloseDialog();
    EXPECT_FALSE(panel.isOpen());
    // The dialog is closed while the Lego picture is up, so closing has to reset what is shown as
    // well as stop the turns. Otherwise the next item could open with the Lego picture.
    EXPECT_FALSE(dialog->showingLego());
    EXPECT_FALSE(dialog->legoAlternating());
    time.advance(60'000);
    EXPECT_FALSE(dialog->showingLego());

    // Closed by the back key, through the panel.
    show(cosmetic(QStringLiteral("o")), false, 600, 600, {}, lego);
    pictures.deliver(lego);
    // This goes round CloseDialog, so the dialog has to learn of the closing from its panel.
    panel.close();
    EXPECT_FALSE(dialog->legoAlternating());

    // A Lego picture that arrives once the dialog is closed starts nothing.
    show(cosmetic(QStringLiteral("o")), false, 600, 600, {}, lego);
    dialog->CloseDialog();
    pictures.deliver(lego);
    EXPECT_FALSE(dialog->legoAlternating());
}

TEST_F(CosmeticDetailTest, DescriptionBannerAndColoursFollowTheItem)
{
    CosmeticsResponse item = cosmetic(QStringLiteral("a"), QStringLiteral("outfit"), QStringLiteral("legendary"));
    item.bannerText = QStringLiteral("Back Soon!");
    show(item);
    EXPECT_EQ(dialog->title(), QStringLiteral("a"));
    EXPECT_EQ(dialog->backgroundSource(), QStringLiteral("card:legendary"));
    EXPECT_TRUE(dialog->descriptionVisible());
    // The description and the title take the same colour here, which goes with the legendary
    // rarity.
    EXPECT_EQ(dialog->descriptionColor(), QColor(QStringLiteral("#e58a2b")));
    EXPECT_EQ(dialog->titleColor(), QColor(QStringLiteral("#e58a2b")));
    EXPECT_TRUE(dialog->bannerVisible()) << "the dialog shows any banner text";
    EXPECT_EQ(dialog->bannerText(), QStringLiteral("Back Soon!"));

    // The word "false" means an absent text for both fields, so each is hidden and not shown
    // literally.
    item.description = QStringLiteral("false");
    item.bannerText = QStringLiteral("false");
    show(item);
    EXPECT_FALSE(dialog->descriptionVisible());
    EXPECT_FALSE(dialog->bannerVisible());
    EXPECT_FALSE(dialog->videoVisible());
}

TEST_F(CosmeticDetailTest, HistoryLinesOfShopItems)
{
    // The day from which the history of a shop item is counted back. It is also among the dates in
    // most of the cases, because the item is in the shop on that day.
    dialog->SetShopDate(QStringLiteral("2026-12-23"));
    struct Case {
        int occurrences;
        std::vector<QString> dates;
        const char* line; // "" for none
    };
    // The days are counted to the second latest date, as the latest is the present appearance. In
    // the second case the dates are unsorted and one has a time: sorted they are 23, 22 and 1
    // December, so the answer is 1 day. Two equal dates give 0 days, and a date that cannot be
    // read gives no line.
    const Case cases[] = {
        { 2, { QStringLiteral("2026-12-23"), QStringLiteral("2026-12-13") },
            "Seen <color=#2f8fe0>2</color> times, last seen <color=#2f8fe0>10</color> days ago" },
        { 3, { QStringLiteral("2026-12-01T00:00:00Z"), QStringLiteral("2026-12-23"), QStringLiteral("2026-12-22") },
            "Seen <color=#2f8fe0>3</color> times, last seen <color=#2f8fe0>1</color> day ago" },
        { 2, { QStringLiteral("2026-12-23"), QStringLiteral("2026-12-23") },
            "Seen <color=#2f8fe0>2</color> times, last seen <color=#2f8fe0>0</color> days ago" },
        { 2, { QStringLiteral("2026-12-23") }, "" }, // no earlier date
        { 1, { QStringLiteral("2026-12-01") }, "" }, // seen once
        { 2, { QStringLiteral("someday") }, "" },
    };
    for (const Case& c : cases) {
        CosmeticsResponse item = cosmetic(QStringLiteral("a"));
        item.history.occurrences = c.occurrences;
        item.history.dates = c.dates;
        // Marked as a sale, which makes the dialog read the item's own dates and leave the web
        // alone.
        show(item, true);
        EXPECT_EQ(dialog->historyVisible(), *c.line != '\0') << c.line;
        EXPECT_EQ(dialog->historyText(), QString::fromUtf8(c.line));
    }
    EXPECT_EQ(http.count(historyUrl), 0) << "shop items carry their history";
}

TEST_F(CosmeticDetailTest, CatalogueItemsForVBucksAskTheHistoryEndpoint)
{
    // Holds each request open until release is called, so the test can change the item while an
    // answer is still on its way.
    http.hang(historyUrl);
    CosmeticsResponse item = cosmetic(
        QStringLiteral("a"), QStringLiteral("outfit"), QStringLiteral("rare"), QStringLiteral("Skald's Echo"));
    show(item);
    ASSERT_EQ(http.requests().size(), 1);
    const auto& request = http.requests()[0];
    EXPECT_EQ(request.method, QByteArray("POST"));
    EXPECT_EQ(request.header("accept"), QByteArray("application/json; charset=UTF-8"));
    EXPECT_EQ(request.header("content-type"), QByteArray("application/json; charset=UTF-8"));
    // The endpoint is asked by name and type. The item's id is not what identifies it there, which
    // is why the answers are matched by name below.
    const auto body = nlohmann::json::parse(request.body.toStdString());
    EXPECT_EQ(body.at("name").get<std::string>(), "Skald's Echo");
    EXPECT_EQ(body.at("type").get<std::string>(), "outfit");

    const auto answer = [](const char* name, int occurrences, const char* lastSeen) {
        return HttpResponse { encodeJson(HistoryResponse { QString::fromUtf8(name), QStringLiteral("outfit"),
                                  QString::fromUtf8(lastSeen), occurrences }),
            {}, 200 };
    };
    // 10:00 on 23 December in the fixture's clock.
    ASSERT_TRUE(http.release(historyUrl, answer("Skald's Echo", 1, "2026-12-22T09:00:00")));
    EXPECT_EQ(dialog->historyText(),
        QStringLiteral("Seen <color=#2f8fe0>1</color> time, last seen <color=#2f8fe0>1</color> day ago"));

    // An answer for an item the player has moved on from is ignored.
    show(item);
    // Two requests are now held, one for each item shown. Both are answered with the first item's
    // name: the one because it was abandoned, the other to show that a wrong name is refused even
    // when the request is the current one.
    show(cosmetic(QStringLiteral("b"), QStringLiteral("outfit"), QStringLiteral("rare"), QStringLiteral("Other")));
    ASSERT_TRUE(http.release(historyUrl, answer("Skald's Echo", 4, "2026-12-01T10:00:00")));
    EXPECT_FALSE(dialog->historyVisible());
    ASSERT_TRUE(http.release(historyUrl, answer("Skald's Echo", 4, "2026-12-01T10:00:00")));
    EXPECT_FALSE(dialog->historyVisible()) << "the name does not match";

    struct Case {
        HttpResponse response;
        bool shown;
    };
    // A count of zero, an unreadable date, a body that is not JSON and a failed request all end
    // the same way, with no line and no error shown. The good answer comes last because the text
    // check after the loop reads what it left.
    const Case cases[] = {
        { answer("Other", 0, "2026-12-01T10:00:00"), false }, // never seen
        { answer("Other", 2, "not a date"), false },
        { HttpResponse { "<html>", {}, 200 }, false },
        { HttpResponse { {}, QStringLiteral("timeout"), 0 }, false },
        { answer("Other", 2, "2026-12-23T09:00:00"), true },
    };
    for (const Case& c : cases) {
        // Each pass shows the item again, which sends a new request for release to answer and
        // removes the line of the pass before.
        show(cosmetic(QStringLiteral("b"), QStringLiteral("outfit"), QStringLiteral("rare"), QStringLiteral("Other")));
        ASSERT_TRUE(http.release(historyUrl, c.response));
        EXPECT_EQ(dialog->historyVisible(), c.shown);
    }
    EXPECT_EQ(dialog->historyText(),
        QStringLiteral("Seen <color=#2f8fe0>2</color> times, last seen <color=#2f8fe0>0</color> days ago"));

    // Other currencies and upcoming items ask nothing.
    const int asked = int(http.requests().size());
    // The same item did ask when its price was in V-Bucks, so the currency alone makes the
    // difference.
    item.priceIcon = QStringLiteral("vip");
    show(item);
    showUpcoming(upcoming(QStringLiteral("u"), QStringLiteral("outfit"), QStringLiteral("U")), QStringLiteral("x"));
    EXPECT_EQ(int(http.requests().size()), asked);
}

TEST_F(CosmeticDetailTest, ShareMessagesAndLinks)
{
    struct Case {
        bool sale;
        bool upcoming;
        QStringList options;
        int preset;
    };
    const QStringList& m = QuickImageDialogScript::messages();
    // A sale item gets message 8 as an extra second choice. An upcoming one gets message 1 where a
    // catalogue item has message 4, and that message is already chosen. The positions in the list
    // are thus not always the message numbers.
    const Case cases[] = {
        { false, false, { m[0], m[4], m[2], m[3], m[5], m[6], m[7] }, 0 },
        { true, false, { m[0], m[8], m[4], m[2], m[3], m[5], m[6], m[7] }, 0 },
        { false, true, { m[0], m[1], m[2], m[3], m[5], m[6], m[7] }, 1 },
    };
    // The upcoming case must stay last: the link and subject checks after the loop read the dialog
    // as it was left.
    for (const Case& c : cases) {
        const CosmeticsResponse item = cosmetic(QStringLiteral("cid_7"));
        if (c.upcoming) {
            showUpcoming(upcoming(QStringLiteral("u"), QStringLiteral("outfit"), QStringLiteral("U")),
                QStringLiteral("b1da194594d58c055274b468"));
        } else {
            show(item, c.sale);
        }
        EXPECT_EQ(dialog->shareOptions(), c.options);
        EXPECT_EQ(dialog->selectedOption(), c.preset);
    }
    // Upcoming with the preset message.
    EXPECT_EQ(dialog->shareLink(), QStringLiteral("https://web.test/sharing?code=2-1-b1da194594d58c055274b468"));
    EXPECT_EQ(dialog->shareSubject(), QStringLiteral("Check out this upcoming cosmetic!"));

    show(cosmetic(QStringLiteral("cid_7")));
    dialog->setSelectedOption(2); // "I want this one!"
    EXPECT_EQ(dialog->shareLink(), QStringLiteral("https://web.test/sharing?code=1-2-cid_7"));
    dialog->Share();
    ASSERT_EQ(device.shares.size(), 1);
    EXPECT_EQ(device.shares[0].subject, QStringLiteral("I want this one!"));
    EXPECT_EQ(analytics.count(QStringLiteral("ShareCosmetic")), 1);
    // The event carries the item's id and not the link or the message.
    EXPECT_EQ(analytics.events.last().value.toString(), QStringLiteral("cid_7"));

    dialog->setSelectedOption(0);
    EXPECT_EQ(dialog->shareLink(), QStringLiteral("https://web.test/sharing?code=1-0-cid_7"));
    EXPECT_EQ(dialog->shareSubject(), QStringLiteral("Check out this Skarveld Cosmetic!"));

    show(cosmetic(QStringLiteral("a&b=c")));
    // The id is percent-encoded, since a bare & would end the code parameter and the rest of the
    // id would be lost from the link.
    EXPECT_EQ(dialog->shareLink(), QStringLiteral("https://web.test/sharing?code=1-0-a%26b%3Dc"));
    EXPECT_TRUE(dialog->shareVisible());
    // The system name is changed before show, so that the new dialog decides afresh whether it can
    // offer sharing.
    device.os = QStringLiteral("Android / API-26");
    show(cosmetic(QStringLiteral("a")));
    EXPECT_FALSE(dialog->shareVisible());
}

TEST_F(CosmeticDetailTest, TheVideoButtonOffersAShowcaseOnlyForOutfitsThatHaveOne)
{
    // Videos are stored by lower-case name in a list for each type, while the items below are
    // called "Jarl" and "Skald", so the lookup has to ignore case. The same name may stand in
    // several lists.
    videos->SetData({ { QStringLiteral("jarl"), QStringLiteral("own") } }, QStringLiteral("outfit"));
    videos->SetData(
        { { QStringLiteral("jarl"), QStringLiteral("show") }, { QStringLiteral("skald"), QStringLiteral("s2") } },
        QStringLiteral("showcase"));
    videos->SetData({ { QStringLiteral("jarl"), QStringLiteral("wrapvid") } }, QStringLiteral("wrap"));
    // Emotes have their own form of SetData, because one emote can hold several titled videos.
    // With a single one, as here, it opens directly.
    videos->SetData(
        std::vector<EmoteEntry> { { QStringLiteral("clap"), { { QStringLiteral("A"), QStringLiteral("c1") } } } });

    struct Case {
        const char* name;
        const char* type;
        bool button;
        const char* opened; // "" when the picker opens instead
    };
    // The order matters for the wrap: the outfit before it left a showcase behind, and "Jarl" has
    // one too, yet a wrap must open its own video without a picker.
    const Case cases[] = {
        { "Jarl", "outfit", true, "" }, // own video and showcase: the picker
        { "Skald", "outfit", true, "https://v.test/s2" }, // the showcase stands in for the own video
        { "Jarl", "wrap", true, "https://v.test/wrapvid" }, // after an outfit with a showcase: plain
        { "Clap", "emote", true, "https://v.test/c1" },
        { "Nobody", "outfit", false, "-" },
    };
    for (const Case& c : cases) {
        device.openedUrls.clear();
        // Empties the picker of the case before, so the titles counted below come from this click.
        videos->clearContent();
        show(cosmetic(
            QStringLiteral("x"), QString::fromUtf8(c.type), QStringLiteral("rare"), QString::fromUtf8(c.name)));
        EXPECT_EQ(dialog->videoVisible(), c.button) << c.name << c.type;
        // Clicked even where the button is hidden, to show that without a video neither a link nor
        // the picker opens.
        dialog->YoutubeClick();
        if (QByteArray(c.opened) == "") {
            EXPECT_TRUE(device.openedUrls.isEmpty());
            // One title for the outfit's own video and one for the showcase.
            EXPECT_EQ(videos->pickerTitles().size(), 2);
        } else if (QByteArray(c.opened) == "-") {
            EXPECT_TRUE(device.openedUrls.isEmpty());
            EXPECT_TRUE(videos->pickerTitles().isEmpty());
        } else {
            EXPECT_EQ(device.openedUrls, QStringList { QString::fromUtf8(c.opened) }) << c.name << c.type;
        }
    }

    // An upcoming outfit finds its video in the "leaks" list, while this name is in none of the
    // other lists filled above.
    videos->SetData({ { QStringLiteral("wavecrest"), QStringLiteral("leak") } }, QStringLiteral("leaks"));
    showUpcoming(
        upcoming(QStringLiteral("u"), QStringLiteral("outfit"), QStringLiteral("Wavecrest")), QStringLiteral("x"));
    EXPECT_TRUE(dialog->videoVisible());
    EXPECT_EQ(dialog->titleColor(), QColor(QStringLiteral("#e58a2b")));
}

TEST(CosmeticHistoryLineTest, DayCountsReadTheirDates)
{
    // The present moment is passed in, so these checks need no fixture and no clock.
    const QDateTime now(QDate(2026, 12, 23), QTime(10, 0));
    // One second short of three full days, so the count is 2 and is not rounded up.
    EXPECT_EQ(CosmeticHistoryLine::daysSince(QStringLiteral("2026-12-20T10:00:01"), now), 2) << "whole days, cut";
    // A date without a time counts from midnight: three days and ten hours, cut to 3. Fractions of
    // a second, as in the next check, are accepted too.
    EXPECT_EQ(CosmeticHistoryLine::daysSince(QStringLiteral("2026-12-20"), now), 3);
    EXPECT_EQ(CosmeticHistoryLine::daysSince(QStringLiteral("2026-12-13T10:00:00.000"), now), 10);
    // An unreadable date gives no value and not 0, which would read as seen today.
    EXPECT_FALSE(CosmeticHistoryLine::daysSince(QStringLiteral(""), now));
    // "time" follows the first number and "day" the second, each with its own singular, and both
    // numbers are wrapped in the given colour.
    EXPECT_EQ(CosmeticHistoryLine::text(1, 1, QStringLiteral("#fff")),
        QStringLiteral("Seen <color=#fff>1</color> time, last seen <color=#fff>1</color> day ago"));
}

} // namespace
