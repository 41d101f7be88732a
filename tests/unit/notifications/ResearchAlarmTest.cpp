// The research alarm: the computation and its texts for every rule (rounding, offsets, the
// Unicode minus, bad input, a rate that is not positive, moments too far ahead), the number
// parsers, and scheduling through the local-notification service.
#include "app/DialogPanelScript.h"
#include "app/Panel.h"
#include "platform/PrefStore.h"
#include "services/notifications/InvariantNumberParser.h"
#include "services/notifications/NotificationControlScript.h"
#include "services/notifications/ResearchAlarmScript.h"
#include "support/ScriptedNotifications.h"
#include "support/TestEnv.h"

#include <cmath>

using namespace lantern;

namespace {

// An empty value means that the text must be refused, not that it reads as zero.
struct IntCase {
    const char* text;
    std::optional<qint32> value;
};

class ParseInt32Test : public ::testing::TestWithParam<IntCase> { };

// Value and error exclude each other: the error text stays empty exactly when a number was read.
// Callers can therefore rely on either one.
TEST_P(ParseInt32Test, ReadsCultureIndependentWholeNumbers)
{
    QString error;
    const auto value = InvariantNumberParser::parseInt32(QString::fromUtf8(GetParam().text), &error);
    EXPECT_EQ(value, GetParam().value) << GetParam().text;
    EXPECT_EQ(error.isEmpty(), GetParam().value.has_value()) << error.toStdString();
}

// Group commas are accepted after a digit, and a fraction is accepted when it is zero, so
// "1,200.00" gives 1200 while "12.5" is refused instead of rounded. Values past the 32-bit range
// are refused and do not wrap. The smallest value is written as -2147483647 - 1 because the
// literal 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(Texts, ParseInt32Test,
    ::testing::Values(IntCase { "42", 42 }, IntCase { " +7 ", 7 }, IntCase { "-3", -3 }, IntCase { "1,200", 1200 },
        IntCase { "1,200.00", 1200 }, IntCase { "0.0", 0 }, IntCase { "2147483647", 2147483647 },
        IntCase { "-2147483648", -2147483647 - 1 }, IntCase { "2147483648", std::nullopt },
        IntCase { "12.5", std::nullopt }, IntCase { "abc", std::nullopt }, IntCase { "", std::nullopt },
        IntCase { "1e3", std::nullopt }, IntCase { ",5", std::nullopt }, IntCase { "12-", std::nullopt },
        IntCase { "+", std::nullopt }, IntCase { "99999999999999999999", std::nullopt }));

struct SingleCase {
    const char* text;
    std::optional<float> value;
};

class ParseSingleTest : public ::testing::TestWithParam<SingleCase> { };

// The floats are compared exactly, so the parser must return the same nearest float as the literal
// in the table, for example 0.01f for "1E-2".
TEST_P(ParseSingleTest, ReadsAnyCommonNotation)
{
    const auto value = InvariantNumberParser::parseSingle(QString::fromUtf8(GetParam().text));
    EXPECT_EQ(value, GetParam().value) << GetParam().text;
}

// Parentheses and a trailing minus both mean a negative number, but two signs are refused. An
// exponent needs digits, and "1e999" is refused instead of turning into infinity.
INSTANTIATE_TEST_SUITE_P(Texts, ParseSingleTest,
    ::testing::Values(SingleCase { "2", 2.0f }, SingleCase { "-1.5", -1.5f }, SingleCase { " (2) ", -2.0f },
        SingleCase { "3-", -3.0f }, SingleCase { "+0.25", 0.25f }, SingleCase { "1,000.25", 1000.25f },
        SingleCase { "2.5e1", 25.0f }, SingleCase { "1E-2", 0.01f }, SingleCase { ".5", 0.5f },
        SingleCase { "5.", 5.0f }, SingleCase { "abc", std::nullopt }, SingleCase { "1e", std::nullopt },
        SingleCase { "1e999", std::nullopt }, SingleCase { "--1", std::nullopt }, SingleCase { "-", std::nullopt },
        SingleCase { "1.2.3", std::nullopt }));

class ResearchAlarmTest : public lantern::test::LanternTest {
protected:
    ResearchAlarmTest()
    {
        makeApp();
        // The alarm takes the control by reference, so the control is built first.
        control = std::make_unique<NotificationControlScript>(*prefs, time, device, notifications);
        alarm = std::make_unique<ResearchAlarmScript>(*prefs, time, app->shell().infoDialog(), *control);
        // With nothing stored yet, loading yields a rate of 50 and a limit of 1200, which is why
        // tests that skip fill() expect 24 hours.
        alarm->loadData();
    }

    // The setters take the texts as a user would type them, and inputChanged() then computes once
    // from all four. Empty texts for the last two count as zero. The conversion is from UTF-8
    // because one case passes a Unicode minus.
    void fill(int generation, int limit, const char* uncollected, const char* offset)
    {
        alarm->setGenerationText(QString::number(generation));
        alarm->setLimitText(QString::number(limit));
        alarm->setUncollectedText(QString::fromUtf8(uncollected));
        alarm->setOffsetText(QString::fromUtf8(offset));
        alarm->inputChanged();
    }

    // Declaration order matters: members are destroyed in reverse, so the alarm goes before the
    // control it refers to, and the control before this service.
    lantern::test::ScriptedNotifications notifications;
    std::unique_ptr<NotificationControlScript> control;
    std::unique_ptr<ResearchAlarmScript> alarm;
};

// The label becomes part of the test name, so it must be unique and made of letters, digits and
// underscores. The hours are those until the notification, offset included, whereas the text names
// the hours to the limit.
struct AlarmCase {
    const char* label;
    int generation;
    int limit;
    const char* uncollected;
    const char* offset;
    const char* text;
    double hours;
    bool canSchedule;
};

// The parameter comes in through WithParamInterface because the fixture already derives from the
// test base class. TestWithParam would bring in a second one.
class ResearchAlarmTableTest : public ResearchAlarmTest, public ::testing::WithParamInterface<AlarmCase> { };

// The hours are (limit - uncollected) / generation, rounded to one decimal with ties to even, and
// then the offset is added. For 60, 1200 and 1000 that is 200 / 60 = 3.33, so 3.3 hours or 3:18,
// which gives 13:18. Ties show in 1 / 4 = 0.25, which becomes 0.2, and 3 / 4 = 0.75, which becomes
// 0.8.
TEST_P(ResearchAlarmTableTest, ComputesTheMomentAndItsText)
{
    const AlarmCase& c = GetParam();
    fill(c.generation, c.limit, c.uncollected, c.offset);
    EXPECT_EQ(alarm->resultText().toStdString(), c.text);
    // An offset that pushes the sum below zero gives 0.1 hours: 24 - 30 = -6 does, and so does a
    // full store with a positive offset, -2 + 1 = -1. Without an offset the -2 is kept as it is.
    EXPECT_NEAR(alarm->hoursToNotif(), c.hours, 1e-6);
    // A moment in the past can still be scheduled. What rules it out is a rate of zero or less, or
    // a moment too far ahead.
    EXPECT_EQ(alarm->canSchedule(), c.canSchedule);
    // Every row holds readable input, so the error dialog must stay untouched. Its text is printed
    // to show which field was refused.
    EXPECT_TRUE(app->shell().infoDialog().title().isEmpty()) << app->shell().infoDialog().text().toStdString();
}

// The clock stands at 10:00.
INSTANTIATE_TEST_SUITE_P(Cases, ResearchAlarmTableTest,
    ::testing::Values(AlarmCase { "defaults", 50, 1200, "", "",
                          "Limit will be reached in 24 hours.\nNotification will be shown at: 10:00", 24, true },
        AlarmCase { "one_decimal", 60, 1200, "1000", "",
            "Limit will be reached in 3.3 hours.\nNotification will be shown at: 13:18", 3.3, true },
        AlarmCase { "half_down_to_even", 4, 1, "0", "",
            "Limit will be reached in 0.2 hours.\nNotification will be shown at: 10:12", 0.2, true },
        AlarmCase { "half_up_to_even", 4, 3, "0", "",
            "Limit will be reached in 0.8 hours.\nNotification will be shown at: 10:48", 0.8, true },
        AlarmCase { "grouped_uncollected", 60, 1200, " 1,000.00 ", "",
            "Limit will be reached in 3.3 hours.\nNotification will be shown at: 13:18", 3.3, true },
        AlarmCase { "unicode_minus", 50, 1200, "", "\u22122",
            "Limit will be reached in 24 hours.\nNotification will be shown at: 8:00\n2 hours sooner due to offset.",
            22, true },
        AlarmCase { "parentheses_are_negative", 50, 1200, "", "(2)",
            "Limit will be reached in 24 hours.\nNotification will be shown at: 8:00\n2 hours sooner due to offset.",
            22, true },
        AlarmCase { "positive_offset", 50, 1200, "", "1.5",
            "Limit will be reached in 24 hours.\nNotification will be shown at: 11:30\n1.5 hours later due to offset.",
            25.5, true },
        AlarmCase { "fraction_offset", 50, 1200, "", "0.1",
            "Limit will be reached in 24 hours.\nNotification will be shown at: 10:06\n0.1 hours later due to offset.",
            24.1, true },
        AlarmCase { "tiny_offset_is_none", 50, 1200, "", "0.005",
            "Limit will be reached in 24 hours.\nNotification will be shown at: 10:00", 24, true },
        AlarmCase { "tiny_negative_offset_is_none", 50, 1200, "", "-0.01",
            "Limit will be reached in 24 hours.\nNotification will be shown at: 10:00", 24, true },
        AlarmCase { "negative_offset_too_long", 50, 1200, "", "-30",
            "Negative Offset is longer than the hours to limit.", 0.1, true },
        AlarmCase { "already_full", 50, 1200, "1300", "",
            "Limit will be reached in -2 hours.\nNotification will be shown at: 8:00", -2, true },
        AlarmCase { "already_full_with_offset", 50, 1200, "1300", "1",
            "Negative Offset is longer than the hours to limit.", 0.1, true },
        AlarmCase { "zero_rate", 0, 1200, "", "", ResearchAlarmScript::kNoRateText, 0, false },
        AlarmCase { "negative_rate", -5, 1200, "", "2", ResearchAlarmScript::kNoRateText, 0, false },
        AlarmCase { "too_far_ahead", 1, 2147483647, "", "",
            "Limit will be reached in 2147483647 hours.\nThat is too far ahead to set a notification.", 2147483647,
            false }),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ResearchAlarmTest, AFieldThatDoesNotParseShowsTheErrorAndCountsAsZero)
{
    alarm->setOffsetText(QStringLiteral("soon"));
    alarm->offsetChanged();
    EXPECT_EQ(app->shell().infoDialog().title(), QStringLiteral("Error"));
    EXPECT_EQ(app->shell().infoDialog().text(), QStringLiteral("EXCEPTION PARSE: The text \"soon\" is not a number."));
    EXPECT_TRUE(alarm->resultText().startsWith(QStringLiteral("Limit will be reached in 24 hours.")));

    // The bad offset is cleared first, so that the next error can come from the uncollected points
    // alone.
    alarm->setOffsetText(QString());
    alarm->setUncollectedText(QStringLiteral("12.5"));
    alarm->offsetChanged();
    EXPECT_EQ(app->shell().infoDialog().text(),
        QStringLiteral("EXCEPTION PARSE: The number \"12.5\" is not a whole number."));
    // The refused "12.5" counts as zero and not as 12, which leaves 1200 / 50 = 24 hours.
    EXPECT_NEAR(alarm->hoursToNotif(), 24, 1e-9);

    alarm->setGenerationText(QStringLiteral("fast"));
    alarm->inputChanged();
    // The fallback of -1 tells a stored zero from a missing entry: the unreadable rate really is
    // saved as 0, and a zero rate then gives the text without a moment.
    EXPECT_EQ(prefs->getInt(QStringLiteral("RESEARCH_GEN"), -1), 0);
    EXPECT_EQ(alarm->resultText(), QLatin1String(ResearchAlarmScript::kNoRateText));
}

TEST_F(ResearchAlarmTest, RateAndLimitPersistButOffsetAndUncollectedDoNot)
{
    fill(75, 2400, "100", "1");
    // A second script on the same preferences stands for a restart. Whatever it shows has to come
    // from the stored values, as the typed texts lived in the old object.
    alarm = std::make_unique<ResearchAlarmScript>(*prefs, time, app->shell().infoDialog(), *control);
    alarm->loadData();
    EXPECT_EQ(alarm->generationText(), QStringLiteral("75"));
    EXPECT_EQ(alarm->limitText(), QStringLiteral("2400"));
    EXPECT_TRUE(alarm->offsetText().isEmpty());
    EXPECT_TRUE(alarm->uncollectedText().isEmpty());
    // 2400 / 75 = 32. Had the 100 uncollected points survived, the text would say 30.7 hours.
    EXPECT_TRUE(alarm->resultText().startsWith(QStringLiteral("Limit will be reached in 32 hours.")));
}

TEST_F(ResearchAlarmTest, AnotherViewPreFillsTheUncollectedPointsAndOpensThePanel)
{
    Panel panel(QStringLiteral("ResearchAlarm"), nullptr);
    alarm->setPanel(&panel);
    // One call fills the field, computes again and opens the panel: (1200 - 600) / 50 = 12 hours.
    alarm->setUncollectedInfo(QStringLiteral("600"));
    EXPECT_TRUE(panel.isOpen());
    EXPECT_EQ(alarm->uncollectedText(), QStringLiteral("600"));
    EXPECT_TRUE(alarm->resultText().startsWith(QStringLiteral("Limit will be reached in 12 hours.")));
}

TEST_F(ResearchAlarmTest, SchedulingAsksForPermissionOnceAndKeepsOnlyTheLastAlarm)
{
    // Building the script and loading its data must not ask for permission. The request waits for
    // the first alarm.
    EXPECT_EQ(notifications.initializeCalls, 0);
    EXPECT_EQ(alarm->pendingText(), QStringLiteral("No alarm is set."));
    alarm->scheduleNotif();
    EXPECT_EQ(alarm->pendingText(),
        QStringLiteral("An alarm is set for ") + time.now().addSecs(24 * 3600).toString(QStringLiteral("ddd H:mm"))
            + QLatin1Char('.'));
    EXPECT_EQ(notifications.initializeCalls, 1);
    // The fallback is 1, so reading 0 proves that the flag was written. It is what keeps the
    // second alarm below from asking again.
    EXPECT_EQ(prefs->getInt(QStringLiteral("FIRST_NOTIF_CHECK"), 1), 0);
    ASSERT_EQ(notifications.pending().size(), 1);
    // Taken as a copy, because the next alarm replaces the pending one.
    const LocalNotification first = notifications.pending().front();
    EXPECT_EQ(first.title, QStringLiteral("Skarveld Research Points Due"));
    EXPECT_EQ(first.body, QStringLiteral("Time to collect Skarveld Research Points"));
    EXPECT_EQ(first.categoryId, QStringLiteral("notification.category.first"));
    EXPECT_EQ(first.due, time.now().addSecs(24 * 3600));
    EXPECT_EQ(device.toasts, QStringList { QStringLiteral("Notification scheduled") });

    fill(60, 1200, "1000", "");
    alarm->scheduleNotif();
    EXPECT_EQ(notifications.initializeCalls, 1);
    ASSERT_EQ(notifications.pending().size(), 1);
    // 3.3 hours are 11,880 whole seconds.
    EXPECT_EQ(notifications.pending().front().due, time.now().addSecs(11880));
    // Earlier alarms are cancelled before each new one, the first included, so two alarms make two
    // calls and one stays pending.
    EXPECT_EQ(notifications.cancelAllCalls, 2);
}

TEST_F(ResearchAlarmTest, SecondsAreTruncatedTowardZero)
{
    // The offset exceeds the 24 hours, so the alarm falls back to 0.1 hours, which is 360 seconds.
    fill(50, 1200, "", "-30");
    alarm->scheduleNotif();
    ASSERT_EQ(notifications.pending().size(), 1);
    EXPECT_EQ(notifications.pending().front().due, time.now().addSecs(360));

    fill(50, 1200, "", "0.1"); // 24.1000000015 hours
    alarm->scheduleNotif();
    // 24.1000000015 * 3600 is slightly more than 86760, and the excess is cut off. Rounding up
    // would put the alarm one second late.
    EXPECT_EQ(notifications.pending().front().due, time.now().addSecs(86760));
}

TEST_F(ResearchAlarmTest, NothingIsScheduledWithoutAUsableMoment)
{
    fill(0, 1200, "", "");
    // With a rate of zero the call gives up before the permission request and the toast, so the
    // user sees no prompt for an alarm that cannot be set.
    alarm->scheduleNotif();
    EXPECT_TRUE(notifications.scheduled.isEmpty());
    EXPECT_EQ(notifications.initializeCalls, 0);
    EXPECT_TRUE(device.toasts.isEmpty());
}

TEST_F(ResearchAlarmTest, TheServiceIsInitialisedAtStartOnlyAfterTheFirstAlarm)
{
    control->start();
    EXPECT_EQ(notifications.initializeCalls, 0);
    // The stored 0 marks that an alarm was set before. A second control on the same service plays
    // the next start, which now initialises at once, while the start above left the service alone.
    prefs->setInt(QStringLiteral("FIRST_NOTIF_CHECK"), 0);
    NotificationControlScript later(*prefs, time, device, notifications);
    later.start();
    EXPECT_EQ(notifications.initializeCalls, 1);
}

TEST_F(ResearchAlarmTest, AnOpenedNotificationIsAnsweredByWhereTheAppWas)
{
    control->start();
    // The flag tells whether the app was already running. With false the opening is logged without
    // a toast, and with true the reminder is shown as well.
    notifications.open(QStringLiteral("collect"), false);
    EXPECT_TRUE(log.has(QStringLiteral("Action ID: collect")));
    EXPECT_TRUE(log.has(QStringLiteral("Application did launch with local notification.")));
    EXPECT_TRUE(device.toasts.isEmpty());

    notifications.open(QString(), true);
    EXPECT_EQ(device.toasts, QStringList { QStringLiteral("It is time to collect your Research Points in game.") });
    EXPECT_TRUE(log.has(QStringLiteral("Application received local notification.")));
    // The id was empty this time, so no action line may be written. The count is for the bare
    // prefix and does not include the earlier line that ends in "collect".
    EXPECT_EQ(log.countOf(QStringLiteral("Action ID: ")), 0);

    // After stop() an opened notification gets no answer, so the count stays at the one toast from
    // before.
    control->stop();
    notifications.open(QString(), true);
    EXPECT_EQ(device.toasts.size(), 1);
}

} // namespace
