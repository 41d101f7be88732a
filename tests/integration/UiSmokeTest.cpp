// Loads the real QML offscreen with every subsystem wired, opens every registered panel and
// closes it with the back key, and checks that a panel's view is made when it first opens. Any
// QML warning or error fails the test.
#include "app/ConfirmDialogScript.h"
#include "app/DialogPanelScript.h"
#include "app/MainMenuScript.h"
#include "app/Panel.h"
#include "app/PanelRegistry.h"
#include "app/PanelStackHandler.h"
#include "integration/LoadedUiTest.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>

using namespace lantern;

class UiSmokeTest : public lantern::test::LoadedUiTest {
protected:
    void SetUp() override
    {
        LoadedUiTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // The main screen loads asynchronously; its places for the panels' views follow it.
        const auto& all = app->shell().registry().entries();
        ASSERT_TRUE(settle([&] {
            return std::all_of(all.begin(), all.end(), [&](const auto& e) { return placeOf(e.name) != nullptr; });
        }));
    }

    /// The place of a panel's view in the visual tree.
    [[nodiscard]] QQuickItem* placeOf(const QString& panel) const
    {
        return findBelow(window->contentItem(), QStringLiteral("panelView_") + panel);
    }
    /// The view made in a panel's place, if any.
    [[nodiscard]] QObject* viewOf(const QString& panel) const
    {
        QQuickItem* place = placeOf(panel);
        EXPECT_NE(place, nullptr) << panel.toStdString();
        return place ? place->property("item").value<QObject*>() : nullptr;
    }
    /// The dialog frame that shows `panel` (the item whose `panelState` is that panel).
    [[nodiscard]] QQuickItem* frameOf(Panel* panel) const { return frameBelow(window->contentItem(), panel); }
    static QQuickItem* frameBelow(QQuickItem* item, Panel* panel)
    {
        if (item->property("panelState").value<Panel*>() == panel
            && item->findChild<QQuickItem*>(QStringLiteral("dialogBox"))) {
            return item;
        }
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = frameBelow(child, panel)) {
                return found;
            }
        }
        return nullptr;
    }
    static QQuickItem* findBelow(QQuickItem* item, const QString& name)
    {
        if (item->objectName() == name) {
            return item;
        }
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = findBelow(child, name)) {
                return found;
            }
        }
        return nullptr;
    }
};

TEST_F(UiSmokeTest, TheInformationDialogOpensAndTheBackKeyClosesIt)
{
    app->shell().infoDialog().showPanel(QStringLiteral("Mission Help"), QStringLiteral("<b>Body</b>"));
    ASSERT_TRUE(settle([&] { return app->shell().infoDialog().panel()->isOpen(); }));
    EXPECT_EQ(app->shell().panels().depth(), 1);
    pressBack();
    ASSERT_TRUE(settle([&] { return app->shell().infoDialog().panel()->atRest(); }));
    EXPECT_FALSE(app->shell().infoDialog().panel()->forward());
    EXPECT_EQ(app->shell().panels().depth(), 0);
}

TEST_F(UiSmokeTest, TheDialogOpenedLastIsDrawnAboveTheOthersAndTheBackKeyClosesItFirst)
{
    Panel* info = app->shell().infoDialog().panel();
    Panel* confirm = app->shell().confirm().panel();
    const auto isOpen = [&](Panel* p) { return settle([p] { return p->isOpen(); }); };
    const auto isClosed = [&](Panel* p) { return settle([p] { return p->atRest() && !p->forward(); }); };

    app->shell().infoDialog().showPanel(QStringLiteral("Mission Help"), QStringLiteral("Body"));
    ASSERT_TRUE(isOpen(info));
    app->shell().confirm().ask(
        QStringLiteral("Reset filters"), QStringLiteral("Sure?"), QStringLiteral("Reset"), [] {});
    ASSERT_TRUE(isOpen(confirm));
    QQuickItem* infoFrame = frameOf(info);
    QQuickItem* confirmFrame = frameOf(confirm);
    ASSERT_NE(infoFrame, nullptr);
    ASSERT_NE(confirmFrame, nullptr);
    // Both frames share one parent, so their stacking orders decide which is drawn on top.
    ASSERT_EQ(infoFrame->parentItem(), confirmFrame->parentItem());
    EXPECT_GT(confirmFrame->z(), infoFrame->z());
    EXPECT_GE(infoFrame->z(), double(Shell::kFirstDialogOrder));

    // The back key closes the dialog on top and leaves the one beneath open.
    pressBack();
    ASSERT_TRUE(isClosed(confirm));
    EXPECT_TRUE(info->isOpen());
    pressBack();
    ASSERT_TRUE(isClosed(info));

    // Opened again, the first dialog now goes above the one opened before it.
    app->shell().confirm().ask(
        QStringLiteral("Reset filters"), QStringLiteral("Sure?"), QStringLiteral("Reset"), [] {});
    ASSERT_TRUE(isOpen(confirm));
    app->shell().infoDialog().showPanel(QStringLiteral("Mission Help"), QStringLiteral("Body"));
    ASSERT_TRUE(isOpen(info));
    EXPECT_GT(infoFrame->z(), confirmFrame->z());
    while (app->shell().panels().depth() > 0) {
        app->shell().panels().backPressed();
    }
}

TEST_F(UiSmokeTest, EveryRegisteredPanelOpensAndClosesWithTheBackKey)
{
    for (const auto& entry : app->shell().registry().entries()) {
        SCOPED_TRACE(entry.name.toStdString());
        ASSERT_TRUE(app->shell().registry().openByName(entry.name));
        ASSERT_TRUE(settle([&] { return entry.panel->isOpen(); })) << "panel did not open";
        EXPECT_NE(viewOf(entry.name), nullptr) << "its view was not made";
        pressBack();
        ASSERT_TRUE(settle([&] { return entry.panel->atRest() && !entry.panel->forward(); })) << "panel did not close";
        // Close whatever the panel opened on its own (a help dialog, say).
        while (app->shell().panels().depth() > 0) {
            app->shell().panels().backPressed();
        }
    }
}

TEST_F(UiSmokeTest, TheModeTitleSwitchesTheMenu)
{
    const bool before = app->shell().mainMenu().pveMenu();
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(window->width() / 2, 40));
    ASSERT_TRUE(settle([&] { return app->shell().mainMenu().pveMenu() != before; }));
}

TEST_F(UiSmokeTest, APanelsViewIsMadeOnItsFirstOpeningWhichItPlaysAndIsKept)
{
    for (const auto& entry : app->shell().registry().entries()) {
        EXPECT_EQ(viewOf(entry.name), nullptr) << entry.name.toStdString() << " was made at start-up";
    }

    const auto& entries = app->shell().registry().entries();
    const auto missions = std::find_if(
        entries.begin(), entries.end(), [](const auto& e) { return e.name == QLatin1String("missions"); });
    ASSERT_NE(missions, entries.end());
    ASSERT_TRUE(app->shell().registry().openByName(QStringLiteral("missions")));
    // The view's file may still be compiling on the loader's thread under load: turn the event
    // loop, without moving time, until it is made.
    ASSERT_TRUE(lantern::test::spinUntil([&] { return viewOf(QStringLiteral("missions")) != nullptr; }));
    EXPECT_FALSE(missions->panel->atRest()) << "the new view slides the panel in";
    ASSERT_TRUE(settle([&] { return missions->panel->isOpen(); }));
    QObject* made = viewOf(QStringLiteral("missions"));
    EXPECT_EQ(viewOf(QStringLiteral("settings")), nullptr) << "only the opened panel's view is made";

    pressBack();
    ASSERT_TRUE(settle([&] { return missions->panel->atRest() && !missions->panel->forward(); }));
    EXPECT_EQ(viewOf(QStringLiteral("missions")), made) << "the view is kept once made";
}
