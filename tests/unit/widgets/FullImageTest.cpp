/*
 * Runs the image viewer on fake picture callbacks, and the click toast and frame counter on the
 * test device and clock. The fixture records cache requests and the picture sources registered and
 * released, so a test plays the cache itself: it calls loadImage, looks at the request, then
 * delivers a result through SpriteLoaded or onError. A picture counts only while its URL is the
 * one last loaded, so loading comes first. One further test takes the viewer wired into the app,
 * to cover the order of destruction.
 */
#include "app/Panel.h"
#include "app/widgets/ClickToast.h"
#include "app/widgets/FullImageScript.h"
#include "app/widgets/ShowFPS.h"
#include "root/Wiring.h"
#include "services/FirebaseControl.h"
#include "support/TestEnv.h"

using namespace lantern;
using lantern::test::LanternTest;

namespace {

/// The viewer on a recorded image cache: requests are kept, pictures get numbered sources.
class FullImageTest : public LanternTest {
protected:
    FullImageTest()
    {
        // Has to run first, because the panel comes from the app's shell.
        makeApp();
        panel = app->shell().makePanel(QStringLiteral("FullImagePanel"));
        settings.set(QStringLiteral("guideShareUrl"), QStringLiteral("https://guides.test/guide/?"));
        viewer = std::make_unique<FullImageScript>(device, firebase, settings, pictures(), panel);
    }
    FullImageScript::Pictures pictures()
    {
        return { [this](const QString& url, ImageCacheRequester* r) {
                    requests.append({ url, r });
                },
            [this](const QImage&) {
                held << QStringLiteral("image://test/%1").arg(held.size());
                return held.last();
            },
            [this](const QString& source) { released << source; } };
    }
    struct Request {
        QString url;
        ImageCacheRequester* requester;
    };
    QList<Request> requests;
    QStringList held;
    QStringList released;
    Panel* panel = nullptr;
    // Declared after the three lists, so it is destroyed before them and a release during its
    // destruction still finds `released` alive.
    std::unique_ptr<FullImageScript> viewer;
    const QString guide = QStringLiteral("https://cdn.test/bp/season3/week2.png");
};

} // namespace

TEST_F(FullImageTest, LoadingAsksTheCacheAndSaysSoUntilThePictureArrives)
{
    viewer->loadImage(QStringLiteral("Week 2"), guide);
    EXPECT_TRUE(panel->isOpen());
    EXPECT_EQ(viewer->title(), QStringLiteral("Week 2"));
    EXPECT_EQ(viewer->infoText(), QStringLiteral("Attempting to download image..."));
    EXPECT_TRUE(viewer->infoVisible());
    EXPECT_TRUE(viewer->shareVisible());
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].url, guide);
    EXPECT_EQ(requests[0].requester, viewer.get());
    EXPECT_TRUE(viewer->isWanted(guide));
    EXPECT_FALSE(viewer->isWanted(QStringLiteral("https://cdn.test/other.png")));

    // The shown size comes from the two numbers, not from the 10 × 10 image: 1000 × 1.5 = 1500 and
    // 2000 × 1.5 = 3000.
    viewer->SpriteLoaded(QImage(10, 10, QImage::Format_RGB32), 1000, 2000, guide);
    EXPECT_FALSE(viewer->infoVisible());
    EXPECT_EQ(viewer->imageSource(), QStringLiteral("image://test/0"));
    EXPECT_DOUBLE_EQ(viewer->imageWidth(), 1500) << "shown enlarged by half";
    EXPECT_DOUBLE_EQ(viewer->imageHeight(), 3000);

    // The next guide lets the shown picture go; a late result for the old one is ignored.
    viewer->loadImage(QStringLiteral("Week 3"), QStringLiteral("https://cdn.test/bp/season3/week3.png"));
    EXPECT_EQ(released, QStringList { QStringLiteral("image://test/0") });
    EXPECT_FALSE(viewer->isWanted(guide));
    viewer->SpriteLoaded(QImage(10, 10, QImage::Format_RGB32), 1000, 2000, guide);
    EXPECT_EQ(viewer->imageSource(), QString());
    // The late picture was not even registered, so it leaves nothing behind to release.
    EXPECT_EQ(held.size(), 1);
}

TEST_F(FullImageTest, PicturesThatAreNotEnlargedAreFittedTo1600Wide)
{
    viewer->loadImage(QStringLiteral("Map"), guide);
    // loadImage turns this back on, so it must be cleared after the load and before the picture
    // arrives. A width of 3200 is then scaled by 1600 / 3200 = 0.5, which takes the height from
    // 1000 to 500; the 1200 below is under the limit and stays.
    viewer->enlarge = false;
    viewer->SpriteLoaded(QImage(1, 1, QImage::Format_RGB32), 3200, 1000, guide);
    EXPECT_DOUBLE_EQ(viewer->imageWidth(), 1600);
    EXPECT_DOUBLE_EQ(viewer->imageHeight(), 500);
    viewer->loadImage(QStringLiteral("Map"), guide);
    EXPECT_TRUE(viewer->enlarge) << "every load starts enlarged";
    viewer->enlarge = false;
    viewer->SpriteLoaded(QImage(1, 1, QImage::Format_RGB32), 1200, 800, guide);
    EXPECT_DOUBLE_EQ(viewer->imageWidth(), 1200);
}

TEST_F(FullImageTest, AFailedDownloadLeavesTheFailureText)
{
    viewer->loadImage(QStringLiteral("Week 2"), guide);
    viewer->onError(QStringLiteral("Failed to download file."));
    EXPECT_TRUE(viewer->infoVisible());
    EXPECT_EQ(viewer->infoText(),
        QStringLiteral("Failed to download image, make sure you have an active internet connection, if it "
                       "persist, please report it. Thanks!"));
}

TEST_F(FullImageTest, SharingLinksTheGuidePageUnlessTheSystemIsApi26)
{
    viewer->loadImage(QStringLiteral("Week 2"), guide);
    viewer->Share();
    ASSERT_EQ(device.shares.size(), 1);
    EXPECT_EQ(device.shares[0].url, QStringLiteral("https://guides.test/guide/?f=week2.png"));
    EXPECT_EQ(device.shares[0].subject, QStringLiteral("Check out this Skarveld Week 2 Visual Guide!"));
    ASSERT_EQ(analytics.events.size(), 1);
    EXPECT_EQ(analytics.events[0].event, QStringLiteral("ShareVisualGuide"));
    EXPECT_EQ(analytics.events[0].param, QStringLiteral("section"));
    EXPECT_EQ(analytics.events[0].value.toString(), QStringLiteral("Week 2"));

    // Left raw, the & would begin a new parameter and the # a fragment, cutting the name down to
    // "a". Encoded they become %26 and %23, and the space %20.
    viewer->loadImage(QStringLiteral("Odd"), QStringLiteral("https://cdn.test/a&b #1.png"));
    EXPECT_EQ(viewer->shareUrl(), QStringLiteral("https://guides.test/guide/?f=a%26b%20%231.png"))
        << "the file name cannot break the link's query";

    device.os = QStringLiteral("Android OS 8.0.0 / API-26 (OPR6)");
    viewer->loadImage(QStringLiteral("Week 2"), guide);
    EXPECT_FALSE(viewer->shareVisible());
}

using FullImageWiring = LanternTest;

TEST_F(FullImageWiring, TheViewerLetsItsPictureGoSafelyWhenTheAppEnds)
{
    // The app ends its pieces in reverse order of making them: the viewer before the picture
    // registry it was built on.
    makeApp();
    auto* wired = &wireCore(*app).fullImage;
    const QString guide = QStringLiteral("https://cdn.test/bp/season3/week2.png");
    wired->loadImage(QStringLiteral("Week 2"), guide);
    wired->SpriteLoaded(QImage(4, 4, QImage::Format_RGB32), 4, 4, guide);
    ASSERT_TRUE(wired->imageSource().startsWith(QStringLiteral("image://lantern/pic/")));
    // The viewer still holds a registered picture here, so letting it go has to reach a registry
    // that is alive. No check follows: the test passes by getting through the teardown, and
    // `wired` dangles afterwards.
    app.reset();
}

TEST_F(FullImageTest, ToastAndFrameRate)
{
    ClickToast toast(device);
    toast.Click(QStringLiteral("Copied!"));
    EXPECT_EQ(device.toasts, QStringList { QStringLiteral("Copied!") });
    EXPECT_TRUE(log.has(QStringLiteral("Click Toast: Copied!")));

    ShowFPS fps(time);
    // A frame moves the smoothed time a tenth of the way to its own: 0 + 0.1 × 1/30 = 1/300, shown
    // as 300.
    time.frames(1, 1.0 / 30);
    EXPECT_EQ(fps.fpsText(), QStringLiteral("300")) << "the smoothed time starts at zero";
    // 300 frames are enough to forget the earlier value, since 0.9 to the power of 300 is about
    // 2e-14.
    time.frames(300, 0.1);
    time.frames(300, 1.0 / 20);
    EXPECT_EQ(fps.fpsText(), QStringLiteral("20"));
    time.frames(1, 0.5);
    EXPECT_EQ(fps.fpsText(), QStringLiteral("11")) << "one slow frame moves the smoothed time by a tenth: 1 / 0.095";
}
