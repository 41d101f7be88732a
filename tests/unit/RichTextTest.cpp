/*
 * Checks two small converters: game markup to HTML or plain text, and local time to tick counts.
 * The markup cases are tables of input and exact output, so a change in spacing or quoting of the
 * HTML fails them. The clock cases cover both the fixed conversion and the stateful stamps, which
 * depend on the earlier calls made on the same clock.
 */
#include "app/RichText.h"

#include "platform/Clock.h"

#include <gtest/gtest.h>
#include <limits>

using namespace lantern;

TEST(RichText, ConvertsTheSystemsTags)
{
    // Relative sizes are worked out from the base of 40 passed below: -10 gives 30 and 60% gives
    // 24. The eight-digit colour moves its last pair to the front, since Qt reads alpha first.
    // Tags that are not known are escaped and stay visible as text.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        { "<color=#fae469>Gold</color>", "<span style=\"color:#fae469\">Gold</span>" },
        { "<#14c1fa>Blue</color>", "<span style=\"color:#14c1fa\">Blue</span>" },
        { "<size=-10>small</size>", "<span style=\"font-size:30px\">small</span>" },
        { "<size=60%>s</size>", "<span style=\"font-size:24px\">s</span>" },
        { "<b>B</b><s>S</s>a<br>b", "<b>B</b><s>S</s>a<br>b" },
        { "<font=\"Burbank Big Regular Black SDF\">T</font>",
            "<span style=\"font-family:'DejaVu Sans Condensed'\">T</span>" },
        { "<color=green>G</color>", "<span style=\"color:green\">G</span>" },
        { "a\nb & c", "a<br>b &amp; c" },
        { "1 < 2 <unknown>", "1 &lt; 2 &lt;unknown&gt;" },
        { "<color=#11223344>A</color>", "<span style=\"color:#44112233\">A</span>" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RichText::toHtml(QString::fromUtf8(c.in), 40.0), QString::fromUtf8(c.out)) << c.in;
    }
    EXPECT_EQ(RichText::toPlain(QStringLiteral("<b>Hi</b> <#fff>you</color>")), QStringLiteral("Hi you"));
}

TEST(Clock, TicksCountLocalTimeSinceYearOne)
{
    EXPECT_EQ(Clock::ticksOf(QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::LocalTime)), 0);
    // 2000-01-01 00:00 local is 730119 days after 0001-01-01.
    EXPECT_EQ(Clock::ticksOf(QDateTime(QDate(2000, 1, 1), QTime(0, 0, 1), Qt::LocalTime)),
        730119LL * 864000000000LL + 10000000LL);
}

TEST(RichText, SizesAreClampedToASaneRange)
{
    // Results stay between 1 and 400. The base is limited before the offset applies, so 1e308
    // becomes 400 and -10 gives 390. A base that is not a number falls back to 40, hence 20 for
    // 50%, and a size that is not finite leaves the base as it is.
    const struct {
        const char* in;
        double basePx;
        const char* px;
    } cases[] = {
        { "<size=1e30>x</size>", 40.0, "400" },
        { "<size=-1e30>x</size>", 40.0, "1" },
        { "<size=1e30%>x</size>", 40.0, "400" },
        { "<size=+99999999999>x</size>", 40.0, "400" },
        { "<size=nan>x</size>", 40.0, "40" },
        { "<size=inf>x</size>", 40.0, "40" },
        { "<size=-10>x</size>", 1e308, "390" },
        { "<size=50%>x</size>", std::numeric_limits<double>::quiet_NaN(), "20" },
        { "<size=60>x</size>", 40.0, "60" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RichText::toHtml(QString::fromLatin1(c.in), c.basePx),
            QStringLiteral("<span style=\"font-size:%1px\">x</span>").arg(QLatin1String(c.px)))
            << c.in << " at " << c.basePx;
    }
}

TEST(Clock, TickStampsStrictlyIncreaseWithinARun)
{
    struct FixedClock final : Clock {
        QDateTime at = QDateTime(QDate(2026, 12, 23), QTime(10, 0), Qt::LocalTime);
        [[nodiscard]] QDateTime now() const override { return at; }
    } clock;
    const qint64 base = Clock::ticksOf(clock.at);
    EXPECT_EQ(clock.ticks(), base);
    EXPECT_EQ(clock.ticks(), base + 1) << "the same millisecond still gives a new stamp";
    EXPECT_EQ(clock.ticksText(), QString::number(base + 2));
    clock.at = clock.at.addSecs(-3600); // the local clock goes back an hour
    // Time now reads an hour earlier, so the stamp comes from the last one plus one: base + 2 was
    // given out, base + 3 follows.
    EXPECT_EQ(clock.ticks(), base + 3);
    clock.at = clock.at.addSecs(7200);
    // Going forward two hours puts the time an hour past the start, beyond the last stamp, so the
    // real tick count is used again.
    EXPECT_EQ(clock.ticks(), Clock::ticksOf(clock.at));
}
