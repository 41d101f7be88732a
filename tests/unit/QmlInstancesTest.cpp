// The per-engine table behind the QML singletons: each engine reaches the objects its app
// provided, an engine without them gets none (and says so), and no engine takes ownership.
#include "platform/QmlInstances.h"

#include "data/DataControlScript.h"
#include "data/UpdateLog.h"
#include "root/Wiring.h"
#include "support/TestEnv.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

using namespace lantern;

TEST(QmlInstances, EachEngineReachesTheObjectsItsAppProvided)
{
    lantern::test::LogCapture log;
    UpdateLog first;
    UpdateLog second;
    QmlInstances a;
    QmlInstances b;
    a.provide(&first);
    b.provide(&second);

    // A QPointer turns null when its object is destroyed, so it can still be asked after the block
    // whether an engine deleted the log.
    QPointer<UpdateLog> kept(&first);
    {
        // The engines live in an inner block so that they are gone before `kept` is read, while
        // both logs still exist.
        QQmlEngine engineA;
        QQmlEngine engineB;
        QQmlEngine bare;
        a.installOn(engineA);
        b.installOn(engineB);
        EXPECT_EQ(QmlInstances::lookup<UpdateLog>(&engineA), &first);
        EXPECT_EQ(QmlInstances::lookup<UpdateLog>(&engineB), &second);
        EXPECT_EQ(QmlInstances::lookup<UpdateLog>(&bare), nullptr);
        EXPECT_TRUE(log.contains(QStringLiteral("No instance of lantern::UpdateLog")));
    }
    EXPECT_FALSE(kept.isNull()) << "the engine must not delete what the app owns";
}

class QmlSingletons : public lantern::test::LanternTest {
protected:
    /// A view of `app` that reads the update pipeline's log through its singleton.
    static QString logSeenBy(App& app, QQmlEngine& engine)
    {
        // The table goes on the engine before the component is created, because the singleton
        // finds its object through the engine that evaluates the binding.
        app.qml().installOn(engine);
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Lantern.Data\nQtObject { property string log: Updates.logText }",
            QUrl(QStringLiteral("qrc:/test/LogView.qml")));
        std::unique_ptr<QObject> view(component.create());
        EXPECT_NE(view, nullptr) << component.errorString().toStdString();
        // A failed creation is reported by the check above but does not stop the test, so the null
        // view is handled here.
        return view ? view->property("log").toString() : QString();
    }
};

TEST_F(QmlSingletons, TwoAppsInOneProcessEachShowTheirOwnServices)
{
    makeApp();
    wireCore(*app).data.addToLog(QStringLiteral("first app"));
    // Moving the pointer out keeps the first app alive when makeApp() fills the fixture's `app`
    // again.
    auto firstApp = std::move(app);
    makeApp();
    wireCore(*app).data.addToLog(QStringLiteral("second app"));

    // Locals are destroyed in reverse order, so both engines go before the apps whose services
    // their singletons reach.
    QQmlEngine first;
    QQmlEngine second;
    EXPECT_EQ(logSeenBy(*firstApp, first), QStringLiteral("first app\n"));
    EXPECT_EQ(logSeenBy(*app, second), QStringLiteral("second app\n"));
}
