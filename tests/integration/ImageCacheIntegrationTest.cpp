// The image cache on the real HTTP client against a loopback server, and its pictures in real QML:
// a picture is downloaded once and served from the file cache afterwards, and a reused view
// shows only the picture of its current address.
#include "images/ImageCache.h"
#include "images/ImagesQml.h"
#include "images/LanternImageProvider.h"
#include "images/PictureRegistry.h"
#include "images/SpriteResolver.h"
#include "platform/QmlInstances.h"
#include "platform/QtHttpClient.h"
#include "support/LoopbackServer.h"
#include "support/PngBytes.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

using namespace lantern;
using lantern::test::LanternTest;

namespace {

/// Serves "/pictures/<w>x<h>.png" as a picture of that size and counts the requests per path.
lantern::test::LoopbackServer::Routes pictureRoutes()
{
    return [](httplib::Server& server, lantern::test::LoopbackServer& self) {
        server.Get(R"(/pictures/(\d+)x(\d+)\.png)", [&self](const httplib::Request& req, httplib::Response& res) {
            self.hit(req.path);
            const QByteArray png
                = lantern::test::pngBytes(std::stoi(req.matches[1]), std::stoi(req.matches[2]), Qt::darkGreen);
            res.set_content(png.toStdString(), "image/png");
        });
    };
}

class Recorder final : public ImageCacheRequester {
public:
    bool isWanted(const QString&) override { return true; }
    void onError(const QString& message) override { errors << message; }
    void SpriteLoaded(const QImage& sprite, double, double, const QString& url) override
    {
        sizes << sprite.size();
        urls << url;
    }
    QList<QSize> sizes;
    QStringList urls;
    QStringList errors;
};

} // namespace

class ImageCacheIntegrationTest : public LanternTest {
protected:
    // Runs the loop (and the frame tick on virtual time) until `done` holds; the bound only keeps
    // a broken build from hanging the suite.
    template <class F> bool spinUntil(F done)
    {
        QElapsedTimer bound;
        bound.start();
        while (!done()) {
            if (bound.elapsed() > 10000) {
                return false;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            time.frames(1);
        }
        return true;
    }

    lantern::test::LoopbackServer server { pictureRoutes() };
    QtHttpClient client { 5000, 1 << 20 };
    ImageCache cache { client, *files, time, *prefs, settings };
};

TEST_F(ImageCacheIntegrationTest, PictureIsDownloadedOnceAndThenServedFromTheFileCache)
{
    const QString url = server.url(QStringLiteral("/pictures/64x32.png"));
    Recorder first;
    cache.GetSpriteFromURL(url, &first);
    ASSERT_TRUE(spinUntil([&] { return !first.sizes.isEmpty() || !first.errors.isEmpty(); }));
    EXPECT_TRUE(first.errors.isEmpty()) << first.errors.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(first.sizes.value(0), QSize(64, 32));
    EXPECT_TRUE(files->exists(QStringLiteral("images/64x32.png")));

    Recorder second;
    cache.GetSpriteFromURL(url, &second);
    Recorder cacheOnly;
    cache.GetSpriteFromCache(url, &cacheOnly);
    ASSERT_TRUE(spinUntil([&] { return !second.sizes.isEmpty() && !cacheOnly.sizes.isEmpty(); }));
    EXPECT_EQ(second.sizes.value(0), QSize(64, 32));
    EXPECT_EQ(cacheOnly.urls.value(0), url);
    EXPECT_EQ(server.hitsOf("/pictures/64x32.png"), 1);
}

TEST_F(ImageCacheIntegrationTest, QmlViewShowsOnlyThePictureOfItsCurrentAddress)
{
    PictureRegistry registry(files->root());
    SpriteResolver sprites(&cache);
    ImagesQml images(&cache, &registry, sprites);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.addImageProvider(QStringLiteral("lantern"), new LanternImageProvider(registry.store()));
    QmlInstances instances;
    instances.provide(&images);
    instances.installOn(engine);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Lantern.Images\nRemoteImage { placeholder: \"\" }",
        QUrl(QStringLiteral("qrc:/test.qml")));
    std::unique_ptr<QObject> view(component.create());
    ASSERT_TRUE(view) << component.errorString().toStdString();

    view->setProperty("url", server.url(QStringLiteral("/pictures/40x20.png")));
    ASSERT_TRUE(spinUntil(
        [&] { return view->property("status").toInt() == 1 && view->property("implicitWidth").toInt() > 0; }));
    EXPECT_EQ(view->property("implicitWidth").toInt(), 40);
    EXPECT_EQ(view->property("implicitHeight").toInt(), 20);

    // Reused for another item: the old picture goes at once, the new one follows.
    view->setProperty("url", server.url(QStringLiteral("/pictures/12x30.png")));
    EXPECT_TRUE(view->property("source").toUrl().isEmpty());
    ASSERT_TRUE(spinUntil([&] { return view->property("implicitHeight").toInt() == 30; }));
    EXPECT_EQ(view->property("implicitWidth").toInt(), 12);
    EXPECT_EQ(registry.heldCount(), 1);

    view.reset();
    EXPECT_EQ(registry.heldCount(), 0);
}
