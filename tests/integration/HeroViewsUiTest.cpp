// The hero views in the real QML offscreen, driven by taps as a player would: a class card's
// button opens the class's heroes, a hero row opens its detail panel, and the owned and booked
// ticks of the owned-hero list store their keys. Any QML warning fails the test.
#include "app/LayoutMetrics.h"
#include "app/MainMenuScript.h"
#include "app/Panel.h"
#include "app/Shell.h"
#include "integration/LoadedUiTest.h"
#include "pve/heroes/HeroBrowser.h"
#include "support/ItemAudit.h"
#include "support/QuickProbe.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>

using namespace lantern;

namespace {

// Every visible item under `root` whose objectName is `name`, in tree order.
void collect(QQuickItem* root, const QString& name, QList<QQuickItem*>& out)
{
    for (QQuickItem* child : root->childItems()) {
        if (!child->isVisible()) {
            continue;
        }
        if (child->objectName() == name) {
            out << child;
        }
        collect(child, name, out);
    }
}

} // namespace

class HeroViewsUiTest : public lantern::test::LoadedUiTest {
protected:
    /// The visible items of that name whose middle is on the screen, top to bottom, left to right
    /// (the order of the item tree is not the order on the screen).
    [[nodiscard]] QList<QQuickItem*> items(const QString& name) const
    {
        QList<QQuickItem*> all;
        collect(window->contentItem(), name, all);
        QList<QQuickItem*> out;
        for (QQuickItem* item : all) {
            if (QRectF(0, 0, window->width(), window->height()).contains(middleOf(item))) {
                out << item;
            }
        }
        std::sort(out.begin(), out.end(), [](QQuickItem* a, QQuickItem* b) {
            const QPointF pa = middleOf(a);
            const QPointF pb = middleOf(b);
            return pa.y() < pb.y() || (pa.y() == pb.y() && pa.x() < pb.x());
        });
        return out;
    }
    [[nodiscard]] static QPointF middleOf(QQuickItem* item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    }
    /// Waits until the window has made every row (a list opened in a view that loads
    /// asynchronously makes its rows a few per frame, and each new one moves those below it) and
    /// a visible item of that name stands still from one drawn frame to the next, then taps its
    /// middle.
    bool tap(const QString& name, int index = 0)
    {
        const lantern::test::QuickProbe probe(window);
        int frames = 0;
        const auto counter = QObject::connect(window, &QQuickWindow::frameSwapped, [&frames] { ++frames; });
        int sampled = -1;
        QPointF last(-1, -1);
        int still = 0;
        const bool found = settle([&] {
            window->update();
            if (frames == sampled) {
                return false;
            }
            sampled = frames;
            if (!probe.made()) {
                still = 0;
                return false;
            }
            const QList<QQuickItem*> now = items(name);
            if (now.size() <= index) {
                still = 0;
                return false;
            }
            const QPointF at = middleOf(now.at(index));
            still = at == last ? still + 1 : 0;
            last = at;
            return still >= 2;
        });
        QObject::disconnect(counter);
        if (!found) {
            return false;
        }
        QTest::mouseClick(window, Qt::LeftButton, {}, middleOf(items(name).at(index)).toPoint());
        return true;
    }
    [[nodiscard]] bool isOpen(HeroPanelScript* panel) const { return panel->isOpen() && panel->panel()->atRest(); }
};

TEST_F(HeroViewsUiTest, AClassCardLeadsToItsHeroesAndAHeroRowToItsDetailPanel)
{
    HeroBrowser& browser = wired->heroes.browser;
    ASSERT_TRUE(app->shell().mainMenu().pveEntries()->activateKey(QStringLiteral("heroes")));
    ASSERT_TRUE(settle([&] { return isOpen(browser.classList()); }));

    ASSERT_TRUE(tap(QStringLiteral("showHeroes"))) << "no class card showed";
    ASSERT_TRUE(settle([&] { return isOpen(browser.heroList()); }));
    EXPECT_EQ(browser.heroList()->title(), QStringLiteral("Soldier Heroes"));

    ASSERT_TRUE(tap(QStringLiteral("heroRow"), 1)) << "no hero rows showed";
    ASSERT_TRUE(settle([&] { return isOpen(browser.heroDetail()); }));
    EXPECT_EQ(browser.heroDetail()->title(), QStringLiteral("Lightkeeper Brann"));

    pressBack();
    ASSERT_TRUE(settle([&] { return !browser.heroDetail()->isOpen() && browser.heroDetail()->panel()->atRest(); }));
    EXPECT_TRUE(browser.heroList()->isOpen()) << "back closes only the top panel";
}

TEST_F(HeroViewsUiTest, TappingTheTicksOfAnOwnedHeroRowStoresThemAtOnce)
{
    ASSERT_TRUE(app->shell().mainMenu().pveEntries()->activateKey(QStringLiteral("mySoldiers")));
    ASSERT_TRUE(settle([&] { return isOpen(wired->heroes.browser.myHeroes()); }));

    ASSERT_TRUE(tap(QStringLiteral("ownedToggle")));
    EXPECT_EQ(prefs->getInt(QStringLiteral("Vanguard Halvard_R-1_OWNED")), 1);
    ASSERT_TRUE(tap(QStringLiteral("bookedToggle")));
    EXPECT_EQ(prefs->getInt(QStringLiteral("Vanguard Halvard_R-1_BOOKED")), 1);
    ASSERT_TRUE(tap(QStringLiteral("ownedToggle")));
    EXPECT_EQ(prefs->getInt(QStringLiteral("Vanguard Halvard_R-1_OWNED"), 7), 0) << "off is stored as 0";

    // Each tick is at least 48 device-independent pixels high on a phone 360 wide, whose canvas
    // of 1080 units is three units to the pixel.
    for (QQuickItem* toggle : items(QStringLiteral("ownedToggle")) + items(QStringLiteral("bookedToggle"))) {
        EXPECT_GE(toggle->height() / 3.0, 48.0);
        EXPECT_GE(toggle->width() / 3.0, 48.0);
    }
}

TEST_F(HeroViewsUiTest, TypingInTheHeroSearchCompletesNamesAndFindsHeroesToView)
{
    HeroBrowser& browser = wired->heroes.browser;
    HeroPerkSearchScript& search = *browser.search();
    const auto expected = wired->heroes.repo.searchHeroes(QStringLiteral("ra"));
    ASSERT_GT(expected.size(), size_t(1));
    // A small phone, where the completion list has the least room.
    window->resize(360, 640);
    ASSERT_TRUE(settle([&] { return app->shell().metrics().windowSize() == QSizeF(360, 640); }));
    ASSERT_TRUE(app->shell().mainMenu().pveEntries()->activateKey(QStringLiteral("heroes")));
    ASSERT_TRUE(settle([&] { return isOpen(browser.classList()); }));

    ASSERT_TRUE(tap(QStringLiteral("heroSearchBox")));
    QTest::keyClick(window, 'R');
    QTest::keyClick(window, 'a');
    ASSERT_TRUE(settle([&] { return search.heroComplete()->resultCount() > 0; })) << "no completion rows";
    EXPECT_EQ(search.heroComplete()->text(), QStringLiteral("Ra"));
    // The open completion list stays inside the panel's scrolling body and its rows can be read,
    // once the panel has slid in.
    QQuickItem* view = lantern::test::ItemAudit::viewOf(window->contentItem(), browser.classList()->panel());
    ASSERT_NE(view, nullptr);
    QStringList problems;
    settle([&] {
        problems = lantern::test::ItemAudit::overflowing(view, QRectF(0, 0, window->width(), window->height()))
            + lantern::test::ItemAudit::unnamedControls(view);
        return problems.isEmpty();
    });
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("\n  ")).toStdString();

    ASSERT_TRUE(tap(QStringLiteral("findHeroes")));
    EXPECT_EQ(search.resultText(), HeroPerkSearchScript::foundText(qsizetype(expected.size())));
    EXPECT_EQ(search.heroComplete()->resultCount(), 0) << "the completion list folds away";
    ASSERT_TRUE(tap(QStringLiteral("viewHeroes")));
    ASSERT_TRUE(settle([&] { return isOpen(browser.heroList()); }));
    EXPECT_EQ(browser.heroList()->title(), QStringLiteral("Heroes Search"));
    EXPECT_EQ(browser.heroList()->cards().count(), int(expected.size()));
}
