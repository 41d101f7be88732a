/*
 * Decides when an ad is due and turns the user's choice into a new cooldown mark. start leads to
 * InitAds, which prepares the service and sets off RewardAdControlLoop; the loop polls isOnCD and
 * ends once it opens the dialog. showRegularAd, postponeAd and HandleShowResult push the mark
 * through addCooldownHours first and then restart the loop, so its next check sees the new mark.
 * The mark, the postpone counter and the first-launch flag live in the preferences, while the
 * loaded flags and the dialog texts last only as long as the object.
 */
#include "services/ads/AdControllerScript.h"

#include "app/Panel.h"
#include "data/UpdateLog.h"
#include "platform/AnalyticsGateway.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/QmlInstances.h"
#include "platform/Scheduler.h"
#include "platform/Settings.h"

#include <QPointer>
#include <QRegularExpression>

namespace lantern {

AdControllerScript* AdControllerScript::create(QQmlEngine* engine, QJSEngine*)
{
    return QmlInstances::lookup<AdControllerScript>(engine);
}

namespace {

    const QString kCategory = QStringLiteral("ads");
    constexpr qint64 kSecondsPerDay = 24 * 60 * 60;

    QString key(const char* name)
    {
        return QString::fromLatin1(name);
    }

    QString trueFalse(bool value)
    {
        return value ? QStringLiteral("True") : QStringLiteral("False");
    }

    // The mark's text has no milliseconds, so they are cut before storing: 12:00:05.730 becomes
    // 12:00:05.000, the same moment that reading the text back gives.
    QDateTime wholeSeconds(const QDateTime& at)
    {
        return at.addMSecs(-at.time().msec());
    }

    /// The locale's short date with a four-digit year and its short time with seconds: the
    /// general date-and-time form, which a two-digit year or a missing seconds field would make
    /// lossy. A locale whose formats do not read back falls back to an ISO-like form.
    QString roundTripFormat(const QLocale& locale)
    {
        QString date = locale.dateFormat(QLocale::ShortFormat);
        // A run of y of another length is widened, so "M/d/yy" becomes "M/d/yyyy" and the century
        // is kept.
        if (!date.contains(QLatin1String("yyyy"))) {
            date.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));
        }
        QString time = locale.timeFormat(QLocale::ShortFormat);
        if (!time.contains(QLatin1Char('s'))) {
            const QRegularExpressionMatch minutes = QRegularExpression(QStringLiteral("m+")).match(time);
            if (minutes.hasMatch()) {
                const qsizetype at = minutes.capturedStart();
                // Seconds reuse the character before the minutes, so "HH.mm" becomes "HH.mm.ss"
                // and "h:mm AP" becomes "h:mm:ss AP". A colon is used when a letter or nothing
                // stands there.
                const QChar separator = at > 0 && !time.at(at - 1).isLetter() ? time.at(at - 1) : QLatin1Char(':');
                time.insert(minutes.capturedEnd(), QString(separator) + QStringLiteral("ss"));
            }
        }
        const QString format = date + QLatin1Char(' ') + time;
        // Each field of the probe shows up a loss: day 22 cannot pass for a month, hour 23 needs a
        // 24-hour field or an AM/PM marker, and 2031 needs its century.
        const QDateTime probe(QDate(2031, 11, 22), QTime(23, 45, 56));
        if (locale.toDateTime(locale.toString(probe, format), format) == probe) {
            return format;
        }
        return QStringLiteral("yyyy-MM-dd HH:mm:ss");
    }

} // namespace

// m_markFormat is built from the member m_locale because the parameter has been moved from by
// then. This relies on m_locale being declared before m_markFormat in the class.
AdControllerScript::AdControllerScript(Clock& clock, Scheduler& scheduler, PrefStore& prefs, const Settings& settings,
    AdService& service, AnalyticsGateway& analytics, UpdateLog& updateLog, QLocale locale, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_scheduler(scheduler)
    , m_prefs(prefs)
    , m_settings(settings)
    , m_service(service)
    , m_analytics(analytics)
    , m_updateLog(updateLog)
    , m_locale(std::move(locale))
    , m_markFormat(roundTripFormat(m_locale))
{
    connect(&m_service, &AdService::loaded, this, &AdControllerScript::onLoaded);
    connect(&m_service, &AdService::loadFailed, this,
        [this](const QString& placement, const QString& error, const QString& message) {
            Log(QStringLiteral("Error loading Ad Unit ") + placement + QStringLiteral(": ") + error
                + QStringLiteral(" - ") + message);
        });
    connect(&m_service, &AdService::showFailed, this, &AdControllerScript::onShowFailed);
    connect(&m_service, &AdService::showCompleted, this, &AdControllerScript::onShowCompleted);
}

AdControllerScript::~AdControllerScript() = default;

void AdControllerScript::Log(const QString& message) const
{
    lantern::Log::info(kCategory, message);
}

void AdControllerScript::start()
{
    setRewardBox(false, false);
    // The stored values replace the defaults of 6 hours and 60 minutes only when their keys exist.
    // They are read before InitAds because initDialog prints them.
    if (m_prefs.hasKey(key(kRewardHoursKey))) {
        m_rewardedHours = m_prefs.getInt(key(kRewardHoursKey));
    }
    if (m_prefs.hasKey(key(kRegularMinutesKey))) {
        m_regularMinutes = m_prefs.getInt(key(kRegularMinutesKey));
    }
    Log(QStringLiteral("Ad Start"));

    // An install that already counted launches before this flag existed has had its first launch.
    if (m_prefs.getInt(key(kLaunchesKey), 0) > 1 && m_prefs.getInt(key(kFirstLaunchKey), 1) == 1) {
        m_prefs.setInt(key(kFirstLaunchKey), 0);
    }
    // A missing flag counts as 1, a first launch. That launch clears the flag and returns before
    // InitAds, so it starts no service, sets no mark and runs no loop.
    if (m_prefs.getInt(key(kFirstLaunchKey), 1) == 1) {
        Log(QStringLiteral("First Launch, no ads"));
        setNextAdText(QStringLiteral("No Ads are scheduled at this time."));
        m_prefs.setInt(key(kFirstLaunchKey), 0);
        return;
    }
    InitAds();
}

void AdControllerScript::InitAds()
{
    if (!m_service.isSupported()) {
        Log(QStringLiteral("Ads Not Supported"));
        setNextAdText(QStringLiteral("Ads Not Supported"));
        return;
    }
    m_service.initialize(m_settings.get(QStringLiteral("adAppId")));
    initDialog();
    Log(QStringLiteral("Ad Init? ") + trueFalse(m_service.isInitialized()));
    // A missing mark is set here, before the loop reads it; otherwise parseCDDT would report the
    // empty text as a parse error. The 0.1 hours come to 360 seconds, so the first ad is due after
    // six minutes.
    if (m_prefs.getString(key(kCooldownKey)).isEmpty()) {
        Log(QStringLiteral("First Ad Run, Setting Cooldown"));
        addCooldownHours(0.1);
    }
    restartLoop();
}

void AdControllerScript::initDialog()
{
    const QString hours = QString::number(m_rewardedHours);
    const QString minutes = QString::number(m_regularMinutes);
    m_rewardBoxText = QStringLiteral("Watch an Ad now and add ") + hours + QStringLiteral(" hours to the Ad timer.");
    m_dialogText = QStringLiteral("A video Ad is ready to be watched, the video may contain sound so consider "
                                  "adjusting your volume.\n\n-Viewing a skippable Ad(5s) makes the App Ad-Free for ")
        + minutes + QStringLiteral(" minutes.\n\n-Viewing a non-skippable Ad makes the App Ad-Free for ") + hours
        + QStringLiteral(" hours.\n\n")
        + (isPostponed() ? QStringLiteral("-You can't postpone since you recently postponed an Ad.")
                         : QStringLiteral("-If this is a bad time, you can postpone the Ad for 30 minutes."))
        + QStringLiteral("\n\nThanks for your understanding and support! :)");
    m_regularButtonText = minutes + QStringLiteral(" min");
    m_rewardButtonText = hours + QStringLiteral(" hrs");
    // Uses the same test as the postpone sentence in the text above, so the button and the wording
    // agree as of this call. Both go stale when the counter changes, until initDialog runs again.
    m_postponeEnabled = !isPostponed();
    Q_EMIT textsChanged();
}

void AdControllerScript::restartLoop()
{
    // The returned task is dropped on purpose: the coroutine starts at once, runs to its first
    // sleep and is later resumed by the scheduler.
    RewardAdControlLoop();
}

QCoro::Task<> AdControllerScript::RewardAdControlLoop()
{
    // The object may be destroyed during a sleep. After each wait this guard is tested first,
    // since reading m_loopGeneration needs a living object.
    QPointer<AdControllerScript> self(this);
    // Starting a loop retires the one that is waiting: it wakes, sees a newer generation and ends.
    const quint64 generation = ++m_loopGeneration;
    co_await m_scheduler.sleep(kFirstCheckMs);
    if (!self || generation != m_loopGeneration) {
        co_return;
    }
    // Loading is asked for once per loop start, and only for a placement that has not reported
    // loaded yet; the polling below just waits for onLoaded to set the flags.
    if (!m_loadedVideo) {
        m_service.load(QString::fromLatin1(AdService::kVideo));
    }
    if (!m_loadedRVideo) {
        m_service.load(QString::fromLatin1(AdService::kRewardedVideo));
    }
    for (;;) {
        int waitMs = kNotReadyCheckMs;
        if (isOnCD(true)) {
            Log(QStringLiteral("Cooldown Active"));
            // Acts only when something would change: the box is hidden, or a postpone is active
            // and the hint is not yet shown. Without this the log line would repeat at each
            // one-minute check.
            if (m_loadedRVideo && (!m_rewardBoxVisible || (isPostponed() && !m_adHintVisible))) {
                setRewardBox(true, m_adHintVisible || isPostponed());
                Log(QStringLiteral("Reward Ready, Activting RewardBox"));
            }
            waitMs = kCooldownCheckMs;
        } else if (m_loadedVideo && m_loadedRVideo) {
            Log(QStringLiteral("Ready to Show Ad, Showing Dialog"));
            openDialog();
            // The loop ends with the dialog open, so it cannot open a second time by itself. A new
            // loop starts once a choice has pushed the mark.
            co_return;
        } else {
            Log(QStringLiteral("Not ready to show ad yet... Init? ") + trueFalse(m_service.isInitialized()));
        }
        co_await m_scheduler.sleep(waitMs);
        if (!self || generation != m_loopGeneration) {
            co_return;
        }
    }
}

void AdControllerScript::openDialog()
{
    // The texts are filled once per run, but a postpone made since then changes what the dialog
    // may offer: refresh them so the text and the postpone button agree.
    initDialog();
    if (m_dialogPanel) {
        m_dialogPanel->open();
    }
    setShowingDialog(true);
}

void AdControllerScript::closeDialog()
{
    if (!m_showingDialog) {
        return;
    }
    if (m_dialogPanel) {
        m_dialogPanel->close();
    }
    setShowingDialog(false);
}

// More than a query: it rewrites the next-ad label, and through parseCDDT it can reset an
// unreadable mark in the preferences. A mark equal to the current time counts as passed.
bool AdControllerScript::isOnCD(bool log)
{
    const QString text = m_prefs.getString(key(kCooldownKey));
    const QDateTime mark = parseCDDT(text);
    if (log) {
        Log(QStringLiteral("Cooldown Mark: ") + text);
    }
    const QDateTime now = m_clock.now();
    if (now >= mark) {
        setNextAdText(QStringLiteral("Will attempt to load and show Ad any moment now."));
        return false;
    }
    const qint64 remaining = now.secsTo(mark);
    // Whole units are rounded down. 100000 seconds give "1 day."; 7200 seconds are 120 minutes,
    // which is not above 120, so the label says "120 minutes"; 7260 seconds are 121 minutes and
    // give "2 hours".
    const qint64 days = remaining / kSecondsPerDay;
    if (days >= 1) {
        setNextAdText(QStringLiteral("Next Ad in about ") + QString::number(days) + QStringLiteral(" day")
            + (days > 1 ? QStringLiteral("s.") : QStringLiteral(".")));
    } else if (const qint64 minutes = remaining / 60; minutes > 120) {
        setNextAdText(QStringLiteral("Next Ad in about ") + QString::number(minutes / 60) + QStringLiteral(" hours."));
    } else {
        setNextAdText(QStringLiteral("Next Ad in about ") + QString::number(minutes) + QStringLiteral(" minutes."));
    }
    return true;
}

QString AdControllerScript::markText(const QDateTime& mark) const
{
    return m_locale.toString(mark, m_markFormat);
}

// Unlike parseCDDT this neither logs nor resets, so addCooldownHours can treat an unreadable mark
// as no mark at all.
QDateTime AdControllerScript::storedMark() const
{
    return m_locale.toDateTime(m_prefs.getString(key(kCooldownKey)), m_markFormat);
}

void AdControllerScript::storeMark(const QDateTime& mark)
{
    m_prefs.setString(key(kCooldownKey), markText(mark));
}

// The text may fail to read when, for example, it was written under another locale's format. The
// failure goes to the log, the update log and analytics, and a fresh mark is stored, so the next
// check reads cleanly and the error is not reported again.
QDateTime AdControllerScript::parseCDDT(const QString& text)
{
    const QDateTime mark = m_locale.toDateTime(text, m_markFormat);
    if (mark.isValid()) {
        return mark;
    }
    const QString line = QStringLiteral("Error parsing cd dt string: ") + text;
    Log(line);
    m_updateLog.addToLog(line);
    Log(QStringLiteral("Exception: the text is not a date and time in the form \"") + m_markFormat
        + QStringLiteral("\" of the locale ") + m_locale.name());
    m_analytics.Analytic(QStringLiteral("CDDTStringParseError"), QStringLiteral("input"), text);
    const QDateTime reset = wholeSeconds(m_clock.now().addSecs(5 * 60));
    storeMark(reset);
    m_prefs.save();
    return reset;
}

void AdControllerScript::addCooldownHours(double hours)
{
    Log(QStringLiteral("Adding CD Hours: ") + QString::number(hours));
    const QDateTime now = m_clock.now();
    const QDateTime mark = storedMark();
    // Time still owed is kept; a push after the mark has passed starts from now.
    const QDateTime from = mark.isValid() && mark > now ? mark : now;
    const QDateTime next = wholeSeconds(from.addSecs(qRound64(hours * 3600.0)));
    Log(QStringLiteral("New CD DT is: ") + markText(next));
    storeMark(next);
    // Called for its side effect on the next-ad label; the result is not needed.
    isOnCD(false);
}

void AdControllerScript::addShareReward()
{
    // The stored flag makes the bonus a one-time gift across restarts; a second call leaves the
    // mark alone.
    if (m_prefs.getInt(key(kShareDoneKey), 0) == 1) {
        return;
    }
    addCooldownHours(48);
    m_prefs.setInt(key(kShareDoneKey), 1);
}

bool AdControllerScript::isPostponed() const
{
    return m_prefs.getInt(key(kPostponeKey), 0) > 0;
}

void AdControllerScript::resetPostpone()
{
    m_prefs.setInt(key(kPostponeKey), 0);
    setRewardBox(m_rewardBoxVisible, false);
}

// Counts one skippable ad against the block. After a postpone the counter goes 3, 2, 1, 0 over
// three such ads, and the step to 0 also hides the hint. The early return keeps it from going
// below zero.
void AdControllerScript::reducePostpone()
{
    if (!isPostponed()) {
        return;
    }
    const int left = m_prefs.getInt(key(kPostponeKey), 0) - 1;
    m_prefs.setInt(key(kPostponeKey), left);
    if (left == 0) {
        setRewardBox(m_rewardBoxVisible, false);
    }
}

void AdControllerScript::showRegularAd()
{
    // Read before reducePostpone below, which may end the block, so analytics gets the state in
    // which the ad was chosen.
    const bool wasPostponed = isPostponed();
    m_service.show(QString::fromLatin1(AdService::kVideo));
    closeDialog();
    // Dividing by 60.0 keeps the fraction: 45 minutes give 0.75 hours, where whole-number division
    // would give 0.
    addCooldownHours(m_regularMinutes / 60.0);
    restartLoop();
    m_analytics.Analytic(QStringLiteral("RegularAdShown"), QStringLiteral("wasPostponed"), trueFalse(wasPostponed));
    reducePostpone();
}

void AdControllerScript::showRewardAd(bool prewatch)
{
    closeDialog();
    if (!m_loadedRVideo) {
        return;
    }
    // Set before show, so that a result or failure arriving during that call already finds the
    // flag up. The mark is not pushed here but in HandleShowResult, once the outcome is known.
    m_rewardShowPending = true;
    m_service.show(QString::fromLatin1(AdService::kRewardedVideo));
    setRewardBox(false, m_adHintVisible);
    resetPostpone();
    m_analytics.Analytic(QStringLiteral("RewardAdShown"), QStringLiteral("prewatch"), trueFalse(prewatch));
}

// The outcome sets the length of the push: with the default values a skipped ad earns 60 minutes,
// a completed one 6 hours and an undetermined one 6 minutes. The loop restarts in each case, after
// the mark has moved.
void AdControllerScript::HandleShowResult(AdService::ShowResult result)
{
    switch (result) {
    case AdService::ShowResult::Skipped:
        Log(QStringLiteral("The ad was skipped before reaching the end."));
        addCooldownHours(m_regularMinutes / 60.0);
        break;
    case AdService::ShowResult::Completed:
        Log(QStringLiteral("The ad was successfully shown."));
        addCooldownHours(m_rewardedHours);
        break;
    case AdService::ShowResult::Undetermined:
        lantern::Log::error(kCategory, QStringLiteral("The ad failed to be shown."));
        addCooldownHours(0.1);
        break;
    }
    restartLoop();
}

void AdControllerScript::postponeAd()
{
    if (isPostponed()) {
        Log(QStringLiteral("Postpone refused: an Ad was postponed recently"));
        return;
    }
    // Half an hour is added to what is still owed, or to the current time if the mark has passed.
    // The block starts afterwards and the running total, unlike the block, is never lowered here.
    addCooldownHours(0.5);
    m_prefs.setInt(key(kPostponeKey), kPostponeBlock);
    const int total = m_prefs.getInt(key(kPostponesTotalKey), 0) + 1;
    m_prefs.setInt(key(kPostponesTotalKey), total);
    closeDialog();
    restartLoop();
    m_analytics.Analytic(QStringLiteral("PostponeAd"), QStringLiteral("postponesByUser"), total);
}

void AdControllerScript::onLoaded(const QString& placement)
{
    Log(QStringLiteral("Ad Loaded: ") + placement);
    // Another placement name is logged and otherwise ignored. The waiting loop sees the new flag
    // at its next check, up to 5 seconds later while it is not ready and up to a minute later
    // during a cooldown.
    if (placement == QLatin1String(AdService::kVideo)) {
        m_loadedVideo = true;
    } else if (placement == QLatin1String(AdService::kRewardedVideo)) {
        m_loadedRVideo = true;
    }
}

void AdControllerScript::onShowFailed(const QString& placement, const QString& error, const QString& message)
{
    Log(QStringLiteral("Error showing Ad Unit ") + placement + QStringLiteral(": ") + error + QStringLiteral(" - ")
        + message);
    if (placement == QLatin1String(AdService::kRewardedVideo)) {
        // The attempt is over without an outcome, so a completion that still arrives for it will
        // not push the mark.
        m_rewardShowPending = false;
    }
}

void AdControllerScript::onShowCompleted(const QString& placement, AdService::ShowResult result)
{
    // Only the rewarded ad reports its outcome here; the skippable one has pushed the mark already.
    if (placement != QLatin1String(AdService::kRewardedVideo) || !m_rewardShowPending) {
        return;
    }
    // Cleared before the result is handled, so a repeated report for the same ad cannot push the
    // mark twice.
    m_rewardShowPending = false;
    HandleShowResult(result);
}

void AdControllerScript::setNextAdText(const QString& text)
{
    if (m_nextAdText != text) {
        m_nextAdText = text;
        Q_EMIT nextAdTextChanged();
    }
}

void AdControllerScript::setRewardBox(bool box, bool hint)
{
    // Box and hint share one signal, so both are stored before it is emitted and a bound view
    // never reads a half-updated pair.
    if (m_rewardBoxVisible != box || m_adHintVisible != hint) {
        m_rewardBoxVisible = box;
        m_adHintVisible = hint;
        Q_EMIT rewardBoxChanged();
    }
}

void AdControllerScript::setShowingDialog(bool showing)
{
    if (m_showingDialog != showing) {
        m_showingDialog = showing;
        Q_EMIT showingDialogChanged();
    }
}

} // namespace lantern
