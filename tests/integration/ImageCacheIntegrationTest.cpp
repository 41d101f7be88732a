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
#include "support/TestEnv.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <atomic>
#include <httplib.h>
#include <map>
#include <mutex>
#include <thread>

using namespace lantern;
using lantern::test::LanternTest;

namespace {

std::string pngOf(int width, int height, QColor colour)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes.toStdString();
}

/// Serves "/pictures/<w>x<h>.png" as a picture of that size and counts the requests per path.
class PictureServer {
public:
    PictureServer()
    {
        server.Get(R"(/pictures/(\d+)x(\d+)\.png)", [this](const httplib::Request& req, httplib::Response& res) {
            {
                const std::lock_guard lock(mutex);
                ++hits[req.path];
            }
            res.set_content(pngOf(std::stoi(req.matches[1]), std::stoi(req.matches[2]), Qt::darkGreen), "image/png");
        });
        // Bound and listening from here on; early connections wait in the backlog.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~PictureServer()
    {
        server.stop();
        thread.join();
    }
    [[nodiscard]] QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path);
    }
    [[nodiscard]] int hitsOf(const std::string& path)
    {
        const std::lock_guard lock(mutex);
        return hits[path];
    }

    httplib::Server server;
    std::mutex mutex;
    std::map<std::string, int> hits;
    int port = 0;
    std::thread thread;
};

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

    PictureServer server;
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
