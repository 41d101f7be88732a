// The zoom view's QML on a real engine offscreen: scrolling reports the normalized position to
// the zoom, with and without zoom and when there is nothing to scroll, and while the double-tap
// animation runs the view follows the zoom instead of reporting.
#include "app/widgets/ZoomableScrollViewScript.h"
#include "support/TestEnv.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

using namespace lantern;
using lantern::test::LanternTest;

namespace {

const QByteArray kView = R"(
import QtQuick
import Lantern.Widgets
ZoomableView {
    width: 100; height: 100
    baseWidth: 200; baseHeight: 400
    Rectangle { width: 200; height: 400; color: "#336699" }
}
)";

} // namespace

class ZoomableViewTest : public LanternTest {
protected:
    void SetUp() override
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& list) {
            for (const QQmlError& e : list) {
                warnings << e.toString();
            }
        });
        QQmlComponent component(&engine);
        component.setData(kView, QUrl(QStringLiteral("qrc:/test/ZoomableViewTest.qml")));
        view.reset(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({ { QStringLiteral("zoom"), QVariant::fromValue(&zoom) } })));
        ASSERT_NE(view, nullptr) << component.errorString().toStdString();
    }
    void TearDown() override
    {
        view.reset();
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
    }
    void scrollTo(double x, double y)
    {
        view->setProperty("contentX", x);
        view->setProperty("contentY", y);
    }
    [[nodiscard]] double contentX() const { return view->property("contentX").toDouble(); }
    [[nodiscard]] double contentY() const { return view->property("contentY").toDouble(); }

    ZoomableScrollViewScript zoom { time };
    QQmlEngine engine;
    QStringList warnings;
    std::unique_ptr<QQuickItem> view;
};

TEST_F(ZoomableViewTest, ScrollingReportsTheNormalizedPositionAtEveryScale)
{
    const struct {
        double pinch; // 1 leaves the scale at 1
        double x, y; // content position scrolled to
        QPointF reported;
    } cases[] = {
        // Unzoomed the content is 200 × 400 in a 100 × 100 view: 100 and 300 to scroll.
        { 1, 50, 150, { 0.5, 0.5 } },
        { 1, 0, 0, { 0, 0 } },
        { 1, 100, 300, { 1, 1 } },
        // At 2× the content is 400 × 800: 300 and 700 to scroll.
        { 2, 75, 700, { 0.25, 1 } },
    };
    for (const auto& c : cases) {
        zoom.reset();
        scrollTo(0, 0);
        if (c.pinch != 1) {
            zoom.applyPinch(c.pinch);
        }
        scrollTo(c.x, c.y);
        EXPECT_EQ(zoom.scrollPos(), c.reported) << c.pinch << " " << c.x << " " << c.y;
    }
}

TEST_F(ZoomableViewTest, AViewWithNothingToScrollReportsTheTopLeft)
{
    view->setProperty("baseWidth", 100);
    view->setProperty("baseHeight", 100);
    zoom.applyPinch(0.8); // smaller than the view: still nothing to scroll
    ASSERT_LT(zoom.scale(), 1);
    scrollTo(0, 0);
    EXPECT_EQ(zoom.scrollPos(), QPointF(0, 0));
}

TEST_F(ZoomableViewTest, DuringTheDoubleTapAnimationTheViewFollowsTheZoom)
{
    // A double tap on the bottom-right quarter zooms to 4× around it over half a second.
    zoom.doubleTapped(QPointF(150, 300), QSizeF(200, 400));
    ASSERT_TRUE(zoom.animating());
    time.frames(1, 0.25);
    ASSERT_TRUE(zoom.animating());
    // The view shows the animation's position; its own scrolling does not overwrite it.
    const QPointF mid = zoom.scrollPos();
    const double scale = zoom.scale();
    EXPECT_NEAR(contentX(), mid.x() * (200 * scale - 100), 1e-6);
    EXPECT_NEAR(contentY(), mid.y() * (400 * scale - 100), 1e-6);

    time.frames(4, 0.25);
    ASSERT_FALSE(zoom.animating());
    EXPECT_DOUBLE_EQ(zoom.scale(), 4);
    // Once it has ended, scrolling reports again.
    scrollTo(350, 0);
    EXPECT_EQ(zoom.scrollPos(), QPointF(0.5, 0));
}
