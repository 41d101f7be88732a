// The recycling list's QML view on a real engine offscreen: it makes one delegate per row view
// of the manager, places each at its row, and scrolling re-lays them out through the manager.
#include "app/widgets/ListManager.h"
#include "support/TestEnv.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

using namespace lantern;

namespace {

// Init takes an owner to call on refills, but these rows read their row number from the model, so
// there is nothing to fill in.
struct Filler final : ListUserInterface {
    void updatePrefab(int, QObject*) override { }
};

// The items named "row" in the visual tree below `item`.
void collectRows(QQuickItem* item, QList<QQuickItem*>& out)
{
    // The search goes through the whole tree because the rows are not direct children of the root:
    // each sits in a parent item that carries its y.
    for (QQuickItem* child : item->childItems()) {
        if (child->objectName() == QLatin1String("row")) {
            out << child;
        }
        collectRows(child, out);
    }
}

// `shown` and `hasView` copy the delegate's rowIndex and view into properties the test can read
// from C++. The height of 1000 makes room for ten rows of 90 + 10.
const QByteArray kView = R"(
import QtQuick
import Lantern.Widgets
Item {
    id: root
    required property ListManager listManager
    width: 1000; height: 1000
    RecyclingList {
        objectName: "list"
        anchors.fill: parent
        manager: root.listManager
        rowDelegate: Rectangle {
            objectName: "row"
            width: 1000; height: 90
            property int shown: rowIndex
            property bool hasView: view !== null
        }
    }
}
)";

} // namespace

TEST(RecyclingListView, MakesOnlyTheManagersRowViewsAndFollowsTheScroll)
{
    lantern::test::LogCapture log;
    // Declared before the engine and the root item, so it outlives the view that is bound to it.
    ListManager manager;
    manager.setPrefab(1000, 90, [](QObject* parent) { return new QObject(parent); });
    manager.setSpacing(10);
    Filler filler;

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QStringList warnings;
    // Connected before anything is created, because a failing binding only raises a warning and
    // does not make creation fail.
    QObject::connect(&engine, &QQmlEngine::warnings, [&warnings](const QList<QQmlError>& list) {
        for (const QQmlError& e : list) {
            warnings << e.toString();
        }
    });
    QQmlComponent component(&engine);
    component.setData(kView, QUrl(QStringLiteral("qrc:/test/RecyclingListView.qml")));
    // listManager is a required property, so it has to be supplied during creation; setting it
    // afterwards would be too late.
    std::unique_ptr<QObject> root(
        component.createWithInitialProperties({ { QStringLiteral("listManager"), QVariant::fromValue(&manager) } }));
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    EXPECT_DOUBLE_EQ(manager.maskHeight(), 1000) << "the view reports its height";

    // Comes after the view has reported its height, so the manager can work out 1000 / 100 + 2 =
    // 12 views.
    manager.Init(&filler, 1000);
    const auto rows = [&root] {
        QList<QQuickItem*> out;
        collectRows(qobject_cast<QQuickItem*>(root.get()), out);
        return out;
    };
    ASSERT_EQ(rows().size(), 12) << "one delegate per row view, not per row";

    auto* list = root->findChild<QQuickItem*>(QStringLiteral("list"));
    ASSERT_NE(list, nullptr);
    EXPECT_DOUBLE_EQ(list->property("contentHeight").toDouble(), 100000);
    // The scrollable distance is 100000 − 1000 = 99000, and half of it is 49500. That makes 495
    // the first visible row and 493 the first one held.
    list->setProperty("contentY", 49500); // half way: normalized position 0.5
    std::vector<int> shown;
    for (QQuickItem* row : rows()) {
        const int r = row->property("shown").toInt();
        EXPECT_TRUE(row->property("hasView").toBool());
        shown.push_back(r);
        EXPECT_DOUBLE_EQ(row->parentItem()->y(), r * 100.0) << r;
    }
    // Row 504 reuses view 0 and row 493 view 1, so the delegates need not come in row order.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown.front(), 493);
    EXPECT_EQ(shown.back(), 504);
    EXPECT_EQ(rows().size(), 12);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}
