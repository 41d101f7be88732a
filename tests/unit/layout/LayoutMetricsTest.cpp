// The adaptive canvas: the unit follows the short side, a tablet widens the canvas instead of
// magnifying it, and text and touch sizes never fall below their phone minimums in dp.
#include "app/LayoutMetrics.h"

#include "app/DisplayFont.h"
#include "root/AppOptions.h"

#include <QFontDatabase>
#include <QRawFont>
#include <gtest/gtest.h>

using namespace lantern;

// The unit is the short side divided by 1080 and stops growing at 0.5, and the canvas width is the
// window width divided by the unit. The unit must come from the shorter side, or turning the same
// phone would change the size of everything drawn.
TEST(LayoutMetrics, FollowsTheShortSideAndWidensOnTablets)
{
    // For 800 by 450 the unit is 450 / 1080, about 0.417, so the canvas is 1920 wide and holds two
    // columns. For 1200 by 1600 the short side would give about 1.11, so the limit of 0.5 applies
    // and the canvas becomes 1200 / 0.5 = 2400. Turned on its side, the same tablet has 3200 and
    // room for a third column.
    const struct {
        QSizeF window;
        double unit;
        double canvasWidth;
        int columns;
    } cases[] = {
        { { 360, 640 }, 360.0 / 1080, 1080, 1 },
        { { 450, 800 }, 450.0 / 1080, 1080, 1 },
        // Landscape: the short side is the height, the canvas is wider than high.
        { { 800, 450 }, 450.0 / 1080, 800 / (450.0 / 1080), 2 },
        // A tablet stops the unit at half a dp and gets a wider canvas.
        { { 1200, 1600 }, 0.5, 2400, 2 },
        { { 1600, 1200 }, 0.5, 3200, 3 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height());
        LayoutMetrics metrics;
        metrics.setWindowSize(c.window.width(), c.window.height());
        EXPECT_DOUBLE_EQ(metrics.unit(), c.unit);
        // The width comes out of a division by a rounded unit, so it is compared with a small
        // tolerance.
        EXPECT_NEAR(metrics.canvasWidth(), c.canvasWidth, 1e-6);
        EXPECT_EQ(metrics.columns(), c.columns);
        EXPECT_EQ(metrics.landscape(), c.window.width() > c.window.height());
    }
}

TEST(LayoutMetrics, TextAndTouchSizesMeetThePhoneMinimumsInDp)
{
    // A narrower phone has a smaller unit, so sizes in canvas units must grow to keep their dp. At
    // 320 wide the unit is about 0.296, and 48 dp of touch height need 162 canvas units instead of
    // the 144 that do at 360.
    for (const QSizeF window : { QSizeF(320, 568), QSizeF(360, 640), QSizeF(450, 800), QSizeF(800, 450) }) {
        SCOPED_TRACE(testing::Message() << window.width() << "x" << window.height());
        LayoutMetrics metrics;
        metrics.setWindowSize(window.width(), window.height());
        // The slack of 1e-9 absorbs the rounding of the way from dp to canvas units and back.
        EXPECT_GE(metrics.toDp(metrics.fontBody()), 14 - 1e-9);
        EXPECT_GE(metrics.toDp(metrics.fontCaption()), 12 - 1e-9);
        EXPECT_GE(metrics.toDp(metrics.touch()), 48 - 1e-9);
        // A header lower than a touch target could not hold a button of the minimum size.
        EXPECT_GE(metrics.headerHeight(), metrics.touch());
    }
    // On the 360 dp phone the scale is exactly the minimum.
    LayoutMetrics phone;
    // The unit is 360 / 1080, one third, so 14, 12 and 48 dp become 42, 36 and 144 canvas units.
    phone.setWindowSize(360, 640);
    EXPECT_EQ(phone.fontBody(), 42);
    EXPECT_EQ(phone.fontCaption(), 36);
    EXPECT_EQ(phone.touch(), 144);
}

TEST(LayoutMetrics, TextFollowsTheFontScaleWithinBounds)
{
    // Body text of 42 units times 1.5 gives 63.
    LayoutMetrics metrics(1.5);
    metrics.setWindowSize(360, 640);
    EXPECT_EQ(metrics.fontBody(), 63);
    // Touch targets are sizes of the hand, not of the text.
    EXPECT_EQ(metrics.touch(), 144);

    // Empty text, words, zero and negative numbers fall back to 1.0, while a positive number out
    // of range is moved to the nearer bound: 9 ends at kMaxFontScale and 0.2 at kMinFontScale.
    const struct {
        const char* setting;
        double scale;
    } cases[] = { { "1", 1.0 }, { "1.3", 1.3 }, { "", 1.0 }, { "large", 1.0 }, { "0", 1.0 }, { "-2", 1.0 },
        { "9", LayoutMetrics::kMaxFontScale }, { "0.2", LayoutMetrics::kMinFontScale } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        LayoutMetrics scaled(LayoutMetrics::parseFontScale(QString::fromLatin1(c.setting)));
        EXPECT_DOUBLE_EQ(scaled.fontScale(), c.scale);
    }
}

TEST(LayoutMetrics, AnEmptyWindowSizeKeepsTheLastOne)
{
    LayoutMetrics metrics;
    metrics.setWindowSize(360, 640);
    int changes = 0;
    // Connected after the first size is set, so that the change it causes is not counted.
    QObject::connect(&metrics, &LayoutMetrics::metricsChanged, [&changes] { ++changes; });
    // Neither call may signal: an empty size is ignored, and the second one repeats the size still
    // in force. Had the empty size been taken over, the repeat would count as a change.
    metrics.setWindowSize(0, 0);
    metrics.setWindowSize(360, 640);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(metrics.windowSize(), QSizeF(360, 640));
}

TEST(DisplayFont, IsAskedForByAFamilyThatReachesTheBundledBoldFace)
{
    const QString family = DisplayFont::load(QStringLiteral(":/Fonts/DisplayFont.ttf"));
    ASSERT_FALSE(family.isEmpty());
    QFont font(family);
    font.setBold(true);
    font.setPixelSize(40);
    // The raw font is the face the font database really picked, so its weight and style name show
    // whether the bold request reached the bundled file or some substitute.
    const QRawFont found = QRawFont::fromFont(font);
    EXPECT_EQ(found.weight(), QFont::Bold);
    EXPECT_TRUE(found.styleName().contains(QLatin1String("Condensed"))) << found.styleName().toStdString();
    // A resource that does not exist gives an empty family name, which callers can test for.
    EXPECT_TRUE(DisplayFont::load(QStringLiteral(":/Fonts/NoSuchFont.ttf")).isEmpty());
}

TEST(WindowSizeOption, ReadsWidthByHeight)
{
    // Either case of the x and spaces around the text are accepted. A missing side, a negative,
    // too small or too large number, or a third part gives a default QSize, which Qt treats as
    // invalid.
    const struct {
        const char* text;
        QSize size;
    } cases[] = { { "360x640", { 360, 640 } }, { "1200X1600", { 1200, 1600 } }, { " 800x450 ", { 800, 450 } },
        { "360", {} }, { "x640", {} }, { "360x", {} }, { "-360x640", {} }, { "50x50", {} }, { "360x640x2", {} },
        { "99999x640", {} } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AppOptions::parseWindowSize(QString::fromLatin1(c.text)), c.size);
    }
    AppOptions options;
    QString error;
    // A value that is no size makes the whole parse fail instead of being passed over.
    EXPECT_FALSE(AppOptions::parse(
        { QStringLiteral("app"), QStringLiteral("--window-size"), QStringLiteral("big") }, options, &error));
    EXPECT_TRUE(AppOptions::parse(
        { QStringLiteral("app"), QStringLiteral("--window-size"), QStringLiteral("360x640") }, options, &error));
    EXPECT_EQ(options.windowSize, QSize(360, 640));
}
