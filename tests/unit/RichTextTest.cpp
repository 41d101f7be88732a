#include "app/RichText.h"
#include "platform/Clock.h"

#include <gtest/gtest.h>

using namespace lantern;

TEST(RichText, ConvertsTheSystemsTags)
{
    const struct { const char* in; const char* out; } cases[] = {
        {"<color=#fae469>Gold</color>", "<span style=\"color:#fae469\">Gold</span>"},
        {"<#14c1fa>Blue</color>", "<span style=\"color:#14c1fa\">Blue</span>"},
        {"<size=-10>small</size>", "<span style=\"font-size:30px\">small</span>"},
        {"<size=60%>s</size>", "<span style=\"font-size:24px\">s</span>"},
        {"<b>B</b><s>S</s>a<br>b", "<b>B</b><s>S</s>a<br>b"},
        {"<font=\"Burbank Big Regular Black SDF\">T</font>", "<span style=\"font-family:'DejaVu Sans Condensed'\">T</span>"},
        {"<color=green>G</color>", "<span style=\"color:green\">G</span>"},
        {"a\nb & c", "a<br>b &amp; c"},
        {"1 < 2 <unknown>", "1 &lt; 2 &lt;unknown&gt;"},
        {"<color=#11223344>A</color>", "<span style=\"color:#44112233\">A</span>"},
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
    EXPECT_EQ(Clock::ticksOf(QDateTime(QDate(2000, 1, 1), QTime(0, 0, 1), Qt::LocalTime)), 730119LL * 864000000000LL + 10000000LL);
}
