/*
 * Runs the rating, share and chat buttons from a stored launch count and a stored target. start()
 * raises the count, picks the visible buttons and may schedule a review request. Making that
 * request stores the target as -1, which sends later starts to the branch that alternates chat and
 * share. Sharing goes through a two-button question whose answer returns by signal, and each
 * question is kept in step with the panel that shows it.
 */
#include "app/links/RateMeScript.h"

#include "platform/AnalyticsGateway.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/PrefStore.h"
#include "platform/QmlInstances.h"
#include "platform/Scheduler.h"
#include "platform/Settings.h"
#include "platform/StoreReview.h"
#include "services/ads/AdControllerScript.h"

#include <QPointer>

namespace lantern {

RateMeScript* RateMeScript::create(QQmlEngine* engine, QJSEngine*)
{
    // QML calls this factory for the singleton; it looks up the existing object, so the views and
    // the wiring work on the same one.
    return QmlInstances::lookup<RateMeScript>(engine);
}

namespace {

    QString key(const char* name)
    {
        return QString::fromLatin1(name);
    }

    constexpr qint64 kSecondsPerDay = 24 * 60 * 60;

} // namespace

RateMeScript::RateMeScript(PrefStore& prefs, Clock& clock, Scheduler& scheduler, Device& device, StoreReview& review,
    AnalyticsGateway& analytics, const Settings& settings, AdControllerScript& ads, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_clock(clock)
    , m_scheduler(scheduler)
    , m_device(device)
    , m_review(review)
    , m_analytics(analytics)
    , m_settings(settings)
    , m_ads(ads)
{
    connect(&m_shareAlert, &TwoButtonAlert::completed, this, &RateMeScript::OnAlertCompleteHandler);
}

void RateMeScript::start()
{
    const int launches = m_prefs.getInt(key(kLaunchesKey), 0);
    const int target = m_prefs.getInt(key(kTargetKey), kDefaultTarget);
    const int thisStart = launches + 1;
    // Stored before any decision, so every branch below, including the early return, has counted
    // this start.
    m_prefs.setInt(key(kLaunchesKey), thisStart);

    bool rate = m_rateVisible;
    // A stored count of 0 means the first start: the welcome is requested and the rate button
    // stays hidden for this run.
    if (launches == 0) {
        Q_EMIT welcomeRequested();
        rate = false;
    }
    if (target == -1) {
        // After the rating prompt the menu offers the chat and the share button in turn.
        const bool chat = m_prefs.getInt(key(kDiscordKey), 1) == 1;
        // The stored value is flipped for the next start. With nothing stored it reads as 1, so
        // chat is shown and 0 is saved; the next start shows share and saves 1.
        m_prefs.setInt(key(kDiscordKey), chat ? 0 : 1);
        setButtons(false, !chat, chat);
        return;
    }
    setButtons(rate, m_shareVisible, m_chatVisible);
    // With the default target 3, the third start prompts. The target becomes -1 only when the
    // delayed prompt runs, so an app closed before that comes back with 4 > 3 and prompts only
    // inside the rating window.
    if (thisStart == target || (target < thisStart && !m_review.requestsDisabled() && inRatingWindow())) {
        showRateDialogDelayed();
    }
}

bool RateMeScript::inRatingWindow() const
{
    const QDateTime last = m_review.lastRequest();
    if (!last.isValid()) {
        return false;
    }
    // The division drops part days: 9 days and 23 hours count as 9 and are too early, exactly 10
    // days are accepted, and 20 full days are too late. A last request in the future also fails
    // the test.
    const qint64 days = last.secsTo(m_clock.now()) / kSecondsPerDay;
    return days > 9 && days < 20;
}

void RateMeScript::showRateDialogDelayed()
{
    QPointer<RateMeScript> self(this);
    m_scheduler.callLater(kPromptDelayMs, [self] {
        if (!self) {
            return;
        }
        self->showRateDialog();
        // "false" marks a prompt shown by the counter; RateButtonClicked() reports the same event
        // with "true".
        self->m_analytics.Analytic(
            QStringLiteral("ShowRateDialog"), QStringLiteral("clicked"), QStringLiteral("false"));
    });
}

void RateMeScript::showRateDialog()
{
    m_review.requestReview();
    // Stored on every request, from the counter or the button, so either one ends the counting
    // towards a prompt.
    m_prefs.setInt(key(kTargetKey), -1);
}

void RateMeScript::RateButtonClicked()
{
    m_analytics.Analytic(QStringLiteral("ShowRateDialog"), QStringLiteral("clicked"), QStringLiteral("true"));
    showRateDialog();
    if (m_review.requestsDisabled()) {
        m_prefs.setInt(key(kTargetKey), -1);
    }
}

void RateMeScript::ShareButtonClicked()
{
    m_analytics.Analytic(QStringLiteral("ShareDialog"), QStringLiteral("clicked"), QStringLiteral("true"));
    // This only asks; sharing and the reward follow in OnAlertCompleteHandler() once the question
    // is answered.
    m_shareAlert.show(QStringLiteral("Share App?"),
        QStringLiteral("It would be greatly appreciated if you would Share this App with your friends. Spreading the "
                       "word helps the App grow and become even better!\nThe next ad will be postponed by another 48 "
                       "hours (once).\nThanks in advance! :)"),
        QStringLiteral("Yes"), QStringLiteral("No"));
}

void RateMeScript::OnAlertCompleteHandler(int buttonIndex)
{
    m_analytics.Analytic(QStringLiteral("ShareDialogAnswer"), QStringLiteral("answer"), buttonIndex);
    // Both answers are reported, but only button 0, "Yes", goes on to share and to earn the ad
    // reward.
    if (buttonIndex != 0) {
        return;
    }
    m_device.share(QStringLiteral("Playing Skarveld? Check out this awesome App!"),
        m_settings.get(QStringLiteral("appShareUrl")), QStringLiteral("Skarveld Lantern"));
    m_ads.addShareReward();
}

void RateMeScript::openDiscord()
{
    m_analytics.Analytic(QStringLiteral("OpenDiscord"), QStringLiteral("clicked"), QStringLiteral("true"));
    m_device.openUrl(m_settings.get(QStringLiteral("discordUrl")));
}

void RateMeScript::setButtons(bool rate, bool share, bool chat)
{
    // One signal serves all three properties, so it is sent once for a combined change and not at
    // all when nothing differs.
    if (m_rateVisible != rate || m_shareVisible != share || m_chatVisible != chat) {
        m_rateVisible = rate;
        m_shareVisible = share;
        m_chatVisible = chat;
        Q_EMIT buttonsChanged();
    }
}

namespace {

    /// Opens and closes `panel` with a question's open state; the panel closed another way (back,
    /// a tap outside) answers the question with its "no".
    template <class Question, class Signal, class IsOpen, class Decline>
    void followWithPanel(Question* question, Signal changed, IsOpen isOpen, Decline decline, Panel* panel)
    {
        // Question to panel. Comparing both states first keeps the two handlers from calling each
        // other in a circle: a panel closed because the question was answered finds the question
        // no longer open and declines nothing.
        QObject::connect(question, changed, panel, [=] {
            if ((question->*isOpen)() && !panel->forward()) {
                panel->open();
            } else if (!(question->*isOpen)() && panel->forward()) {
                panel->close();
            }
        });
        // Panel to question. A panel that closes while its question is still open was dismissed by
        // the user, which counts as a "no".
        QObject::connect(panel, &Panel::forwardChanged, question, [=] {
            if (!panel->forward() && (question->*isOpen)()) {
                (question->*decline)();
            }
        });
    }

} // namespace

void RateMeScript::setDialogPanels(Panel* shareAlert, Panel* review)
{
    m_shareAlertPanel = shareAlert;
    m_reviewPanel = review;
    followWithPanel(
        &m_shareAlert, &TwoButtonAlert::changed, &TwoButtonAlert::isOpen, &TwoButtonAlert::dismiss, shareAlert);
    // The cast gives null when the review object is not the desktop one; there is then no question
    // to follow and the review panel is left unconnected.
    if (DesktopStoreReview* question = reviewQuestion()) {
        followWithPanel(question, &DesktopStoreReview::questionOpenChanged, &DesktopStoreReview::questionOpen,
            &DesktopStoreReview::decline, review);
    }
}

} // namespace lantern
