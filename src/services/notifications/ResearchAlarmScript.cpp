/*
 * Works out when research points reach their limit and hands that time to the notification service
 * as an alarm. The setters only store field text; `inputChanged`, `offsetChanged` and
 * `setUncollectedInfo` lead to `updateTime`, which leaves a text, a number of hours and a
 * permission to schedule through `setResult`. `scheduleNotif` uses that last result and doesn't
 * read the fields again. Generation and limit are kept in the preferences, while offset and
 * uncollected points are not.
 */
#include "services/notifications/ResearchAlarmScript.h"

#include "app/DialogPanelScript.h"
#include "app/Panel.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/NumberText.h"
#include "platform/PrefStore.h"
#include "services/notifications/InvariantNumberParser.h"
#include "services/notifications/NotificationControlScript.h"

#include <QDateTime>
#include <charconv>
#include <cmath>

namespace lantern {
namespace {

    const QString kCategory = QStringLiteral("notifications");
    const QChar kUnicodeMinus(0x2212);
    /// Beyond this many milliseconds from now no date can be shown (about 10,000 years).
    constexpr double kMaxOffsetMs = 3.2e17;

    /// The shortest text that reads back as the same single-precision value ("0.1", not
    /// "0.100000001").
    QString singleText(float value)
    {
        // Negative zero lands here too, which `to_chars` would write as "-0".
        if (value == 0.0f) {
            return QStringLiteral("0");
        }
        char buffer[32];
        // `to_chars` adds no terminating zero, so the length comes from the returned end pointer.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return QString::fromLatin1(buffer, result.ptr - buffer);
    }

} // namespace

ResearchAlarmScript::ResearchAlarmScript(PrefStore& prefs, Clock& clock, DialogPanelScript& dialog,
    NotificationControlScript& notifications, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_clock(clock)
    , m_dialog(dialog)
    , m_notifications(notifications)
{
    // `pendingText` asks the service each time and stores nothing, so the service's signal has to
    // be passed on for the text to be read again.
    connect(&notifications, &NotificationControlScript::alarmChanged, this, &ResearchAlarmScript::pendingChanged);
}

void ResearchAlarmScript::loadData()
{
    m_generation = m_prefs.getInt(QLatin1String(kGenerationKey), kDefaultGeneration);
    m_limit = m_prefs.getInt(QLatin1String(kLimitKey), kDefaultLimit);
    // Assigned directly and not through the setters, so one `fieldsChanged` covers both texts.
    m_generationText = QString::number(m_generation);
    m_limitText = QString::number(m_limit);
    Q_EMIT fieldsChanged();
    updateTime();
}

void ResearchAlarmScript::inputChanged()
{
    // Text that can't be parsed shows the error dialog, counts as 0 and is stored as 0. A
    // generation of 0 then ends in `kNoRateText`.
    m_generation = parseIntFromInput(m_generationText);
    m_limit = parseIntFromInput(m_limitText);
    m_prefs.setInt(QLatin1String(kGenerationKey), m_generation);
    m_prefs.setInt(QLatin1String(kLimitKey), m_limit);
    updateTime();
}

void ResearchAlarmScript::offsetChanged()
{
    updateTime();
}

void ResearchAlarmScript::setUncollectedInfo(const QString& uncollectedResearch)
{
    setUncollectedText(uncollectedResearch);
    // Calculated before the panel opens, so it appears with the result for the new amount.
    updateTime();
    if (m_panel) {
        m_panel->open();
    }
}

qint32 ResearchAlarmScript::parseIntFromInput(const QString& input)
{
    QString error;
    const auto value = InvariantNumberParser::parseInt32(input.trimmed(), &error);
    if (!value) {
        showParseError(error);
        return 0;
    }
    return *value;
}

void ResearchAlarmScript::showParseError(const QString& message)
{
    Log::info(kCategory, QStringLiteral("EXCEPTION PARSE: ") + message);
    m_dialog.showPanel(QStringLiteral("Error"), QStringLiteral("EXCEPTION PARSE: ") + message);
}

float ResearchAlarmScript::readOffset()
{
    QString text = m_offsetText.trimmed();
    if (text.isEmpty()) {
        return 0.0f;
    }
    // Turns the typographic minus into the ASCII one, so "−1.5" reaches the parser as "-1.5".
    text.replace(kUnicodeMinus, QLatin1Char('-'));
    QString error;
    const auto value = InvariantNumberParser::parseSingle(text, &error);
    if (!value) {
        showParseError(error);
        return 0.0f;
    }
    return *value;
}

std::optional<double> ResearchAlarmScript::hoursToLimit(qint32 limit, qint32 uncollected, qint32 generation)
{
    // Keeps zero out of the division and refuses a negative rate.
    if (generation <= 0) {
        return std::nullopt;
    }
    // Subtracting as doubles avoids 32-bit overflow at extreme inputs. With limit 10000, 2500
    // uncollected and 700 per hour, 7500 / 700 = 10.71 becomes 10.7. An exact half goes to the
    // even digit, so 0.25 becomes 0.2. The result is negative when more is waiting than the limit
    // allows.
    return NumberText::roundHalfEven((double(limit) - double(uncollected)) / double(generation), 1);
}

std::optional<QDateTime> ResearchAlarmScript::dueAt(double hours) const
{
    const double ms = hours * 3600.0 * 1000.0;
    // Must come before the rounding: `llround` has no defined result for NaN, infinity or values
    // beyond 64 bits, and the bound lies well inside that range.
    if (!std::isfinite(ms) || std::abs(ms) > kMaxOffsetMs) {
        return std::nullopt;
    }
    const QDateTime due = m_clock.now().addMSecs(qint64(std::llround(ms)));
    if (!due.isValid() || due.date().year() < 1 || due.date().year() > 9999) {
        return std::nullopt;
    }
    return due;
}

void ResearchAlarmScript::updateTime()
{
    // Offset and uncollected points are parsed again on each calculation, so a bad text brings up
    // its dialog each time and counts as 0.
    const float offset = readOffset();
    // The field starts empty; an empty field means nothing is waiting to be collected.
    const qint32 uncollected = m_uncollectedText.trimmed().isEmpty() ? 0 : parseIntFromInput(m_uncollectedText);
    const auto hours = hoursToLimit(m_limit, uncollected, m_generation);
    if (!hours) {
        setResult(QLatin1String(kNoRateText), 0, false);
        return;
    }
    const QString firstLine
        = QStringLiteral("Limit will be reached in ") + NumberText::general(*hours) + QStringLiteral(" hours.");
    // Offsets within a hundredth of an hour count as none. A typed 0.01 does too, because as a
    // float it is slightly below the double 0.01.
    const bool hasOffset = offset > 0.01 || offset < -0.01;
    const double target = hasOffset ? *hours + double(offset) : *hours;
    // With 10.7 hours to go, an offset of -2 gives 8.7, but -12 gives -1.3, before now. The fixed
    // `kNegativeOffsetHours` is used then, and scheduling stays allowed.
    if (hasOffset && target < 0) {
        setResult(QLatin1String(kNegativeOffsetText), kNegativeOffsetHours, true);
        return;
    }
    const auto due = dueAt(target);
    if (!due) {
        // The hours are still shown, but scheduling is blocked because there is no date to show.
        setResult(firstLine + QLatin1String(kTooFarText), target, false);
        return;
    }
    QString text
        = firstLine + QStringLiteral("\nNotification will be shown at: ") + due->toString(QStringLiteral("H:mm"));
    if (hasOffset) {
        text += QStringLiteral("\n") + singleText(std::abs(offset)) + QStringLiteral(" hours ")
            + (offset > 0 ? QStringLiteral("later") : QStringLiteral("sooner")) + QStringLiteral(" due to offset.");
    }
    setResult(text, target, true);
}

void ResearchAlarmScript::scheduleNotif()
{
    if (!m_canSchedule) {
        Log::info(kCategory, QStringLiteral("No alarm scheduled: %1").arg(m_result));
        return;
    }
    // Cuts off the fraction of a second: 0.333 hours is 1198.8 seconds and is passed on as 1198.
    m_notifications.ScheduleResearchAlarm(qint64(std::trunc(m_hoursToNotif * 3600.0)));
}

QString ResearchAlarmScript::pendingText() const
{
    const auto due = m_notifications.pendingAlarm();
    if (!due) {
        return QStringLiteral("No alarm is set.");
    }
    return QStringLiteral("An alarm is set for ") + due->toString(QStringLiteral("ddd H:mm")) + QLatin1Char('.');
}

void ResearchAlarmScript::setResult(const QString& text, double hours, bool canSchedule)
{
    // Text, hours and permission change together before the signal, so a listener never sees a new
    // text with old hours.
    m_result = text;
    m_hoursToNotif = hours;
    m_canSchedule = canSchedule;
    Q_EMIT resultChanged();
}

void ResearchAlarmScript::setGenerationText(const QString& text)
{
    // Setting the same text again emits nothing. A change alone doesn't recalculate;
    // `inputChanged` has to follow.
    if (m_generationText != text) {
        m_generationText = text;
        Q_EMIT fieldsChanged();
    }
}

void ResearchAlarmScript::setLimitText(const QString& text)
{
    if (m_limitText != text) {
        m_limitText = text;
        Q_EMIT fieldsChanged();
    }
}

void ResearchAlarmScript::setOffsetText(const QString& text)
{
    if (m_offsetText != text) {
        m_offsetText = text;
        Q_EMIT fieldsChanged();
    }
}

void ResearchAlarmScript::setUncollectedText(const QString& text)
{
    if (m_uncollectedText != text) {
        m_uncollectedText = text;
        Q_EMIT fieldsChanged();
    }
}

void ResearchAlarmScript::setPanel(Panel* panel)
{
    m_panel = panel;
}

} // namespace lantern
