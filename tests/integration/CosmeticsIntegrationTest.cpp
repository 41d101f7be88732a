// The cosmetics against the local content server on loopback, with the real HTTP client: the
// item shop with the right key, a wrong key and a hostile answer; the history endpoint behind
// the detail dialog; and the shop's real QML offscreen.
#include "app/LoadingScript.h"
#include "app/Panel.h"
#include "app/PanelRegistry.h"
#include "data/DataControlScript.h"
#include "platform/Clock.h"
#include "platform/QtHttpClient.h"
#include "platform/Scheduler.h"
#include "pvp/cosmetics/CosmeticsListScript.h"
#include "pvp/cosmetics/QELPvPSalesScript.h"
#include "pvp/cosmetics/QuickImageDialogScript.h"
#include "pvp/cosmetics/SalesGroupPrefabScript.h"
#include "root/Ui.h"
#include "root/Wiring.h"
#include "support/QmlWarnings.h"
#include "support/Spin.h"
#include "support/TestEnv.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

#ifdef LANTERN_HAS_CONTENT_SERVER
#include "ContentServer.h"

using namespace lantern;
using lantern::test::LanternTest;
using lantern::test::spinUntil;
namespace cs = lantern::contentserver;

namespace {

// The one key the test server accepts. A test picks success or refusal by passing this or another
// key to `start`.
const QString kKey = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");

// Searches the item itself, then its visual children depth first, and returns the first match or
// null. It follows `childItems`, the visual tree, rather than the QObject children.
QQuickItem* findItem(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

// Gives each test its own server and a fully wired app. A test calls `start` first, since the
// server, the client and the wiring do not exist before it; `loadShop` then brings the shop to a
// settled state, good or failed.
class CosmeticsIntegrationTest : public LanternTest {
protected:
    /// Starts the server (accepting `kKey`) and a fully wired app on the real clock, scheduler
    /// and HTTP client; the app sends `appKey`.
    void start(const QString& appKey, cs::ContentServerOptions options = {})
    {
        // Only the content root and the accepted key are overwritten, so other options set by the
        // caller, such as `variants`, stay in force.
        options.contentRoot = LANTERN_CONTENT_DIR;
        options.shopApiKey = kKey.toStdString();
        server = std::make_unique<cs::ContentServer>(options);
        server->start();
        // The address and the key go into the settings before the app is built and wired, so
        // nothing in it can start with the old values.
        settings.setServerBase(QString::fromStdString(server->baseUrl()));
        settings.set(QStringLiteral("shopApiKey"), appKey);
        realHttp = std::make_unique<QtHttpClient>(10000, 32 * 1024 * 1024);
        app = std::make_unique<App>(
            Services { clock, scheduler, *realHttp, *prefs, *files, settings, device, firebase }, pushServices());
        wired = std::make_unique<Wired>(wireAll(*app));
    }
    // Valid only after `start`, which fills `wired`.
    [[nodiscard]] QELPvPSalesScript& shop() const { return wired->cosmetics.shop; }

    /// Shows the shop and waits for the fetch to end.
    void loadShop()
    {
        shop().show();
        // Being idle is not enough: the status text must also have left its refreshing message. An
        // error ends the wait too, so the callers check the outcome. A failed assertion here
        // leaves only this helper, and the test goes on.
        ASSERT_TRUE(spinUntil([this] {
            return !shop().busy() && shop().statusText() != QLatin1String(QELPvPSalesScript::kRefreshing);
        })) << shop().statusText().toStdString();
    }

    void TearDown() override
    {
        // Takes things down from the outside in: the QML engine shows the app's objects, the
        // wiring was made from the app, and the app uses the client by reference.
        engine.reset();
        wired.reset();
        app.reset();
        realHttp.reset(); // closes its kept-alive connections before the server stops
        if (server) {
            server->stop();
        }
    }

    SystemClock clock;
    QtScheduler scheduler;
    std::unique_ptr<cs::ContentServer> server;
    std::unique_ptr<QtHttpClient> realHttp;
    std::unique_ptr<Wired> wired;
    std::unique_ptr<QQmlApplicationEngine> engine;
};

TEST_F(CosmeticsIntegrationTest, TheShopOfTheDayFillsItsSectionsInOrder)
{
    start(kKey);
    loadShop();
    EXPECT_EQ(shop().statusText(), QString());
    EXPECT_TRUE(shop().contentVisible());
    const auto groups = shop().groups();
    // Stops the test on too few groups, because `first()` and `last()` below need a list that is
    // not empty.
    ASSERT_GE(groups.size(), 6);
    ASSERT_LE(groups.size(), 10);
    EXPECT_EQ(static_cast<SalesGroupPrefabScript*>(groups.first())->title(), QStringLiteral("Featured"));
    EXPECT_EQ(static_cast<SalesGroupPrefabScript*>(groups.last())->title(), QStringLiteral("Daily"));
    int cards = 0;
    for (QObject* group : groups) {
        // Adds up the cards over all the groups, so the check does not depend on how the items are
        // spread among the sections.
        cards += int(static_cast<SalesGroupPrefabScript*>(group)->cards().size());
    }
    EXPECT_GE(cards, 18) << "every sold item shows once";
    EXPECT_EQ(shop().shopDate().size(), 10) << shop().shopDate().toStdString();
    EXPECT_TRUE(shop().lastUpdateText().startsWith(QStringLiteral("Last update: ")));
}

TEST_F(CosmeticsIntegrationTest, AWrongKeyShowsTheShopsOwnError)
{
    // Well formed but not `kKey`, so the refusal comes from the server and its message reaches the
    // status text.
    start(QStringLiteral("11111111-2222-4333-8444-555555555555"));
    loadShop();
    EXPECT_EQ(shop().statusText(), QStringLiteral("ERROR: The item shop answered with status 401. Invalid API key."));
    EXPECT_TRUE(shop().statusIsError());
    EXPECT_TRUE(shop().groups().isEmpty());
    EXPECT_TRUE(shop().refreshVisible()) << "the player can retry at once";
}

TEST_F(CosmeticsIntegrationTest, AHostileShopAnswerShowsWhatCanBeShownOnce)
{
    cs::ContentServerOptions options;
    // Makes the server give its "hostile" variant for this one path; the other paths answer as
    // usual.
    options.variants["shop/api/shop"] = "hostile";
    start(kKey, options);
    loadShop();
    EXPECT_EQ(shop().statusText(), QString());
    // Collects the ids across all the groups, so a repeat is caught even when its two cards sit in
    // different sections.
    QStringList ids;
    for (QObject* group : shop().groups()) {
        for (const PvPSalePrefabScript* card : static_cast<SalesGroupPrefabScript*>(group)->cards()) {
            EXPECT_FALSE(ids.contains(card->imgId())) << card->imgId().toStdString() << " shows twice";
            ids << card->imgId();
        }
    }
    // Without this the loop above would also pass on an empty shop.
    EXPECT_FALSE(ids.isEmpty());
}

TEST_F(CosmeticsIntegrationTest, TheDetailOfACatalogueItemToldByTheHistoryEndpoint)
{
    start(kKey);
    loadShop();
    // An item of today's shop, opened as a catalogue item: its history comes from the endpoint,
    // which counts today's shop too.
    ASSERT_FALSE(shop().groups().isEmpty());
    const auto cards = static_cast<SalesGroupPrefabScript*>(shop().groups().first())->cards();
    ASSERT_FALSE(cards.empty());
    // A copy, so that clearing the history leaves the shop's own card untouched.
    CosmeticsResponse item = *cards.front()->item();
    // With no history of its own, the item can only show one that the endpoint delivers.
    item.history = {};
    ASSERT_EQ(item.priceIcon, QStringLiteral("vbucks"));
    QuickImageDialogScript& detail = wired->cosmetics.detail;
    detail.Show(QImage(10, 10, QImage::Format_RGB32), 600, 600, {}, false, false, item.id, item, std::nullopt, {});
    // The history arrives after the dialog is shown, so its visibility marks the end of the fetch.
    ASSERT_TRUE(spinUntil([&] { return detail.historyVisible(); })) << item.name.toStdString();
    EXPECT_TRUE(detail.historyText().startsWith(QStringLiteral("Seen <color="))) << detail.historyText().toStdString();
    // The item is on sale today, so zero days have passed since it was last seen. The closing tag
    // belongs to the color around the number.
    EXPECT_TRUE(detail.historyText().contains(QStringLiteral(">0</color> days ago")))
        << detail.historyText().toStdString();
}

TEST_F(CosmeticsIntegrationTest, TheShopPanelShowsItsSectionsOffscreen)
{
    // Created before the engine, so that warnings given while the QML loads are collected too.
    lantern::test::QmlWarnings warnings;
    start(kKey);
    engine = loadUi(*app);
    ASSERT_FALSE(engine->rootObjects().isEmpty()) << warnings.text().toStdString();
    // The main screen starts only after loading has run, and the panel is opened by name once that
    // has happened.
    app->shell().loading().start();
    ASSERT_TRUE(spinUntil([&] { return app->shell().mainScreenHasStarted(); }));
    ASSERT_TRUE(app->shell().registry().openByName(QStringLiteral("itemshop")));
    ASSERT_TRUE(spinUntil([&] { return !shop().busy() && shop().contentVisible(); }, 10000))
        << shop().statusText().toStdString();
    auto* window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
    ASSERT_NE(window, nullptr);
    QQuickItem* status = nullptr;
    // Looks the item up again on every pass, because the panel's items may not exist yet and the
    // text may be filled later still. The null check comes first for that reason.
    ASSERT_TRUE(spinUntil([&] {
        status = findItem(window->contentItem(), QStringLiteral("shopLastUpdate"));
        return status && !status->property("text").toString().isEmpty();
    }));
    EXPECT_TRUE(status->property("text").toString().startsWith(QStringLiteral("Last update: ")));
    // Destroys the QML before the warnings are read, so that those given during its teardown count
    // as well.
    engine.reset();
    EXPECT_TRUE(warnings.problems().isEmpty()) << warnings.text().toStdString();
}

#endif
