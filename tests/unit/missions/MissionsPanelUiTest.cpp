// The mission panel's real QML offscreen with a recorded feed: the lists show the controller's
// rows, taps reach the tabs, the filter panel and its toggles, and the refresh control. Any QML
// warning fails the test.
#include "app/LoadingScript.h"
#include "app/Panel.h"
#include "app/PanelRegistry.h"
#include "pve/missions/QELController.h"
#include "root/Ui.h"
#include "root/Wiring.h"
#include "support/ItemAudit.h"
#include "support/QmlWarnings.h"
#include "support/Spin.h"
#include "support/TestEnv.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>

using namespace lantern;
using lantern::test::LanternTest;

class MissionsPanelUiTest : public LanternTest {
protected:
    void SetUp() override
    {
        warnings = std::make_unique<lantern::test::QmlWarnings>();
        settings.set(QStringLiteral("missionFeedUrl"), QStringLiteral("https://feed.test/missiondata.json"));
        settings.set(QStringLiteral("llamaUrl"), QStringLiteral("https://feed.test/llama.json"));
        net.respond(QStringLiteral("https://feed.test/missiondata.json"),
            fixture(QStringLiteral("missions/feed-four-zones.json")));
        net.respond(QStringLiteral("https://feed.test/llama.json"), fixture(QStringLiteral("missions/llama.json")));
        // A later start: the very first one opens the welcome dialog over everything.
        prefs->setInt(QStringLiteral("RATE_LAUNCHES"), 1);
        makeApp();
        c = &wireAll(*app).missions.controller;
        ASSERT_NE(c, nullptr);
        engine = loadUi(*app);
        ASSERT_FALSE(engine->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
        app->shell().loading().start();
        time.advance(500);
        ASSERT_TRUE(spinUntil([&] { return app->shell().mainScreenHasStarted(); }));
    }
    void TearDown() override
    {
        engine.reset();
        app.reset();
        EXPECT_TRUE(warnings->problems().isEmpty()) << warnings->text().toStdString();
        warnings.reset();
    }

    /// Runs the event loop until `done` holds. Virtual time stands still: the feed's clock reads
    /// the same throughout, while the view's animations run on the wall clock.
    template <class F> bool spinUntil(F done) { return lantern::test::spinUntil(done); }
    /// The shown item of that name, looked for down the visual tree (the other tabs hold items
    /// of the same names).
    QQuickItem* shown(const char* name) const { return shownBelow(window->contentItem(), QString::fromLatin1(name)); }
    static QQuickItem* shownBelow(QQuickItem* item, const QString& name)
    {
        if (!item->isVisible()) {
            return nullptr;
        }
        // Laid out: an item the view has just made has no height until the next layout pass.
        if (item->objectName() == name && item->width() > 0 && item->height() > 0) {
            return item;
        }
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = shownBelow(child, name)) {
                return found;
            }
        }
        return nullptr;
    }
    Panel* missionsPanel() const
    {
        for (const auto& entry : app->shell().registry().entries()) {
            if (entry.name == QLatin1String("missions")) {
                return entry.panel;
            }
        }
        return nullptr;
    }
    /// Scrolls the mission page, as a player would, until `item` is on screen.
    void reveal(QQuickItem* item)
    {
        ASSERT_NE(item, nullptr);
        QQuickItem* page = shown("panelBody");
        ASSERT_NE(page, nullptr);
        const double top = item->mapToItem(page, QPointF(0, 0)).y();
        if (top >= 0 && top + item->height() <= page->height()) {
            return;
        }
        const double range = std::max(0.0, page->property("contentHeight").toDouble() - page->height());
        const double y = page->property("contentY").toDouble() + top + item->height() / 2 - page->height() / 2;
        page->setProperty("contentY", std::clamp(y, 0.0, range));
    }
    void tap(QQuickItem* item, double xFraction = 0.5)
    {
        reveal(item);
        // A tap lands on what the screen shows: the window lays out and draws a frame first, so
        // a row whose text just changed has its new size.
        bool drawn = false;
        const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, [&drawn] { drawn = true; });
        window->update();
        ASSERT_TRUE(spinUntil([&] { return drawn; }));
        QObject::disconnect(connection);
        const QPointF at = item->mapToScene(QPointF(item->width() * xFraction, item->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, at.toPoint());
    }

    lantern::test::ScriptedHttp& net = http;
    std::unique_ptr<lantern::test::QmlWarnings> warnings;
    QELController* c = nullptr;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
};

TEST_F(MissionsPanelUiTest, ListsTabsFiltersAndRefreshWorkByTouch)
{
    Panel* panel = nullptr;
    for (const auto& entry : app->shell().registry().entries()) {
        if (entry.name == QLatin1String("missions")) {
            panel = entry.panel;
        }
    }
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(app->shell().registry().openByName(QStringLiteral("missions")));
    // Filled, open and slid fully into view.
    ASSERT_TRUE(spinUntil([&] {
        return c->alerts().count() == 11 && !c->busy() && panel->isOpen() && shown("missionTabs")
            && shown("missionTabs")->mapToScene({ 0, 0 }).x() < 20 && shown("missionList") && shown("missionStatus")
            && shown("llamaTitle");
    }));
    EXPECT_EQ(shown("missionList")->property("count").toInt(), c->alerts().count());
    EXPECT_EQ(shown("missionStatus")->property("age").toString().toStdString(), "Last update: 10:00:00");
    EXPECT_EQ(shown("llamaTitle")->property("text").toString().toStdString(), "Daily Llama - Lantern Supply Llama");

    tap(shown("missionTabs"), 0.5);
    ASSERT_TRUE(spinUntil([&] { return c->currentTab() == 1; }));
    ASSERT_TRUE(spinUntil([&] { return shown("missionList")->property("count").toInt() == c->storms().count(); }));

    tap(shown("filterExpand"));
    ASSERT_TRUE(spinUntil([&] { return c->stormFilter().expanded(); }));
    ASSERT_TRUE(spinUntil([&] { return shown("filterBody") && shown("filterBody")->property("settled").toBool(); }));
    tap(shown("filterChip_STORM_FILTER_ZONE_PL"));
    ASSERT_TRUE(spinUntil([&] { return prefs->getInt(QStringLiteral("STORM_FILTER_ZONE_PL"), 1) == 0; }));
    EXPECT_FALSE(c->stormFilter().toggles()->isChecked(QStringLiteral("STORM_FILTER_ZONE_PL")));

    tap(shown("missionRefresh"));
    ASSERT_TRUE(spinUntil([&] { return c->statusText() == QLatin1String("Cached update from: 10:00:00"); }));
    EXPECT_EQ(c->storms().rows().front().header.toStdString(), "Plankerton hidden due to filter.");

    tap(shown("missionTabs"), 0.85);
    ASSERT_TRUE(spinUntil([&] { return c->currentTab() == 2; }));
    ASSERT_TRUE(spinUntil([&] { return shown("missionList")->property("count").toInt() == c->groups().count(); }));

    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(spinUntil([&] { return panel->atRest() && !panel->forward(); }));
}

TEST_F(MissionsPanelUiTest, FeedAndLlamaTextsAreShownAsWrittenNotAsMarkup)
{
    // Texts from the feed and the llama document are data: markup in them must neither style the
    // row nor make the view load a picture from an address the document chose.
    net.respond(
        QStringLiteral("https://feed.test/missiondata.json"), fixture(QStringLiteral("missions/feed-markup.json")));
    net.respond(QStringLiteral("https://feed.test/llama.json"),
        R"({"title": "<i>Night</i> Llama", "description": "<img src=\"http://127.0.0.1:1/l.png\">", "price": "<b>5</b>",
            "daily_limit": "<u>1</u>", "expires_at": "<s>soon</s>"})");
    Panel* panel = missionsPanel();
    ASSERT_TRUE(app->shell().registry().openByName(QStringLiteral("missions")));
    ASSERT_TRUE(
        spinUntil([&] { return c->alerts().cardCount() == 1 && c->llamaPrice() == QLatin1String("<b>5</b>"); }));

    QStringList styled;
    int markupTexts = 0;
    std::function<void(QQuickItem*)> visit;
    visit = [&](QQuickItem* item) {
        if (!item->isVisible()) {
            return;
        }
        if (QByteArray(item->metaObject()->className()) == "QQuickText") {
            const QString text = item->property("text").toString();
            if (text.contains(QLatin1Char('<'))) {
                ++markupTexts;
                if (item->property("textFormat").toInt() != Qt::PlainText) {
                    styled << text;
                }
            }
        }
        for (QQuickItem* child : item->childItems()) {
            visit(child);
        }
    };
    // The panel's view, once the zone header, the reward line and the five llama labels are
    // all shown.
    const auto collect = [&] {
        styled.clear();
        markupTexts = 0;
        if (QQuickItem* view = lantern::test::ItemAudit::viewOf(window->contentItem(), panel)) {
            visit(view);
        }
        return markupTexts >= 7;
    };
    ASSERT_TRUE(spinUntil(collect)) << markupTexts;
    EXPECT_TRUE(styled.isEmpty()) << styled.join(QStringLiteral(" / ")).toStdString();
}

TEST_F(MissionsPanelUiTest, RewardLinesBreakBetweenItemsAndAtWordsOnlyWhenAnItemIsTooLong)
{
    // On a small phone: a list of short items breaks only between items; a single item longer
    // than the whole line breaks at its spaces, never inside a word.
    window->resize(360, 640);
    net.respond(QStringLiteral("https://feed.test/missiondata.json"), QByteArray(R"json({"zones": [{
        "zoneName": "Stonewood",
        "specialMissions": [
          {"missionType": "Ride the Lightning", "missionCategory": "MiniBossCategory", "powerLevel": 5,
           "missionRewardsASString": "Hero XP x 10",
           "alertRewardsASString": "Lead Survivor: The Cartographer of the Northern Wastes and Beyond (Mythic)", "expires": "2026-12-23T13:00:00"},
          {"missionType": "Ride the Lightning", "missionCategory": "MiniBossCategory", "powerLevel": 9,
           "missionRewardsASString": "Hero XP x 10",
           "alertRewardsASString": "Hero XP x 150 PERK-UP! (Rare) x 200 Survivor XP x 300", "expires": "2026-12-23T13:00:00"}
        ],
        "normalMissions": []}]})json"));
    ASSERT_TRUE(app->shell().registry().openByName(QStringLiteral("missions")));
    ASSERT_TRUE(spinUntil([&] { return c->alerts().cardCount() == 2; }));

    QStringList texts;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (!item->isVisible()) {
            return;
        }
        if (item->objectName() == QLatin1String("rewardText") && item->width() > 0) {
            texts << item->property("text").toString();
        }
        for (QQuickItem* child : item->childItems()) {
            visit(child);
        }
    };
    const auto find = [&](const char* start) {
        texts.clear();
        visit(window->contentItem());
        const auto it = std::find_if(texts.cbegin(), texts.cend(), [&](const QString& t) {
            return QString(t).replace(QChar(0x00A0), QLatin1Char(' ')).startsWith(QLatin1String(start));
        });
        return it == texts.cend() ? QString() : *it;
    };
    ASSERT_TRUE(spinUntil([&] { return !find("Lead Survivor").isEmpty() && !find("Hero XP").isEmpty(); }))
        << texts.join(QStringLiteral(" / ")).toStdString();
    EXPECT_FALSE(find("Lead Survivor").contains(QChar(0x00A0))) << "the long item wraps at its spaces";
    EXPECT_TRUE(find("Lead Survivor").endsWith(QStringLiteral("Beyond (Mythic)")));
    EXPECT_TRUE(find("Hero XP").contains(QStringLiteral("Hero\u00A0XP\u00A0x\u00A0150 PERK\u2011UP!\u00A0(Rare)")))
        << find("Hero XP").toStdString();
}
