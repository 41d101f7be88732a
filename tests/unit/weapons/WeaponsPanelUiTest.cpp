// The weapon and owned-weapon panels in the real QML offscreen on the shipped data, used the way
// assistive technology uses them (each control's press action): the tabs switch the comparison,
// the switch swaps drop-downs for the name search, and an owned tick writes its key and shows
// what its row holds, both ways. Any QML warning fails the test.
#include "app/LoadingScript.h"
#include "app/Panel.h"
#include "app/PanelRegistry.h"
#include "app/PanelStackHandler.h"
#include "data/DataControlScript.h"
#include "platform/PrefStore.h"
#include "pve/weapons/WeaponBookScript.h"
#include "pve/weapons/WeaponListScript.h"
#include "root/Ui.h"
#include "root/Wiring.h"
#include "support/ItemAudit.h"
#include "support/QmlWarnings.h"
#include "support/Spin.h"
#include "support/TestEnv.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

using namespace lantern;
using lantern::test::ItemAudit;
using lantern::test::LanternTest;

class WeaponsPanelUiTest : public LanternTest {
protected:
    void SetUp() override
    {
        QAccessible::setActive(true);
        warnings = std::make_unique<lantern::test::QmlWarnings>();
        makeApp();
        wired = std::make_unique<Wired>(wireAll(*app));
        wired->core.data.LoadGeneric();
        wired->core.data.LoadPvE();
        engine = loadUi(*app);
        ASSERT_FALSE(engine->rootObjects().isEmpty()) << warnings->text().toStdString();
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
        ASSERT_NE(window, nullptr);
        app->shell().loading().start();
        time.advance(500);
        ASSERT_TRUE(spin([&] { return app->shell().mainScreenHasStarted(); }));
    }
    void TearDown() override
    {
        engine.reset();
        wired.reset();
        app.reset();
        EXPECT_TRUE(warnings->problems().isEmpty()) << warnings->text().toStdString();
        warnings.reset();
    }

    template <class F> bool spin(F done)
    {
        return lantern::test::spinUntil(done, [this] { time.frames(1); });
    }
    /// Opens the panel registered as `name` and waits until its view shows.
    Panel* open(const char* name)
    {
        Panel* panel = nullptr;
        for (const auto& entry : app->shell().registry().entries()) {
            if (entry.name == QLatin1String(name)) panel = entry.panel;
        }
        EXPECT_NE(panel, nullptr) << name;
        if (!panel) return nullptr;
        app->shell().registry().openByName(QString::fromLatin1(name));
        EXPECT_TRUE(spin([&] { return panel->isOpen() && ItemAudit::viewOf(window->contentItem(), panel); }));
        return panel;
    }
    QQuickItem* item(const char* name) const
    {
        return ItemAudit::named(window->contentItem(), QString::fromLatin1(name));
    }
    /// Presses `target` through its accessible press action.
    static void press(QQuickItem* target)
    {
        ASSERT_NE(target, nullptr);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(target);
        ASSERT_TRUE(face && face->actionInterface());
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    std::unique_ptr<lantern::test::QmlWarnings> warnings;
    std::unique_ptr<Wired> wired;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
};

TEST_F(WeaponsPanelUiTest, TheTabsAndThePickerSwitchWork)
{
    ASSERT_NE(open("weapons"), nullptr);
    QQuickItem* ranged = item("rangedPage");
    QQuickItem* melee = item("meleePage");
    ASSERT_TRUE(ranged && melee);
    EXPECT_TRUE(ranged->isVisible());
    EXPECT_FALSE(melee->isVisible());
    QQuickItem* rows = ItemAudit::named(ranged, QStringLiteral("statRows"));
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE(rows->isVisible()) << "both sides start on a weapon, so the stats show";
    EXPECT_TRUE(spin([&] { return rows->childItems().size() > 5; })) << "a row per stat";

    press(item("meleeTab"));
    ASSERT_TRUE(spin([&] { return melee->isVisible() && !ranged->isVisible(); }));

    const WeaponListScript& list = wired->weapons.weaponList;
    ASSERT_TRUE(list.dropDowns());
    press(ItemAudit::named(melee, QStringLiteral("pickerSwitch")));
    ASSERT_TRUE(spin([&] { return !list.dropDowns(); }));
    EXPECT_FALSE(list.melee()->dropDowns()) << "both tabs pick the same way";
}

TEST_F(WeaponsPanelUiTest, AnOwnedTickWritesItsKeyAndShowsTheRowBothWays)
{
    ASSERT_NE(open("myweapons"), nullptr);
    // The list is built as the panel opens: wait for a tick of a row that is made and kept.
    QQuickItem* tick = nullptr;
    WeaponBookScript* row = nullptr;
    ASSERT_TRUE(spin([&] {
        tick = item("ownedTick");
        QQuickItem* delegate = tick && tick->parentItem() ? tick->parentItem()->parentItem() : nullptr;
        row = delegate ? delegate->property("weapon").value<WeaponBookScript*>() : nullptr;
        return row != nullptr;
    }));
    ASSERT_FALSE(row->owned());

    press(tick);
    ASSERT_TRUE(spin([&] { return row->owned(); }));
    EXPECT_TRUE(prefs->isFlagSet(row->ownedKey()));
    EXPECT_TRUE(tick->property("checked").toBool());

    press(tick);
    ASSERT_TRUE(spin([&] { return !row->owned(); }));
    EXPECT_FALSE(prefs->isFlagSet(row->ownedKey()));
    EXPECT_FALSE(tick->property("checked").toBool());
    // Ticked elsewhere (the small list of the same weapon): the pressed tick still follows its row.
    row->setOwned(true);
    EXPECT_TRUE(tick->property("checked").toBool());
}
