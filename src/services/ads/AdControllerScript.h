#pragma once

#include "app/Panel.h"
#include "platform/AdService.h"
#include "platform/DemoAdService.h"

#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

class QJSEngine;
class QQmlEngine;

namespace lantern {

class Clock;
class AnalyticsGateway;
class PrefStore;
class Scheduler;
class Settings;
class UpdateLog;

/// Shows video ads under a cooldown: one persisted mark, a local date and time before which no ad
/// is due. Once the mark has passed and both placements are loaded it opens a dialog with three
/// choices: a skippable ad (pushes the mark by `REGULAR_MINUTES`), a rewarded ad (by
/// `REWARDED_HOURS`) or, unless a recent postpone blocks it, postponing by 30 minutes. While the
/// mark lies ahead the reward box offers the rewarded ad early. The first launch of an install
/// shows no ads; sharing the app once adds 48 hours. One control loop runs at a time: a new start
/// replaces the loop that is waiting, so the dialog opens once when the mark passes.
class AdControllerScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool supported READ supported CONSTANT)
    Q_PROPERTY(lantern::DemoAdService* demoAd READ demoAd CONSTANT)
    Q_PROPERTY(lantern::Panel* dialogPanel READ dialogPanel CONSTANT)
    Q_PROPERTY(QString nextAdText READ nextAdText NOTIFY nextAdTextChanged)
    Q_PROPERTY(bool rewardBoxVisible READ rewardBoxVisible NOTIFY rewardBoxChanged)
    Q_PROPERTY(bool adHintVisible READ adHintVisible NOTIFY rewardBoxChanged)
    Q_PROPERTY(QString rewardBoxText READ rewardBoxText NOTIFY textsChanged)
    Q_PROPERTY(QString dialogText READ dialogText NOTIFY textsChanged)
    Q_PROPERTY(QString regularButtonText READ regularButtonText NOTIFY textsChanged)
    Q_PROPERTY(QString rewardButtonText READ rewardButtonText NOTIFY textsChanged)
    Q_PROPERTY(bool postponeEnabled READ postponeEnabled NOTIFY textsChanged)
    Q_PROPERTY(double postponeOpacity READ postponeOpacity NOTIFY textsChanged)
    Q_PROPERTY(bool showingDialog READ showingDialog NOTIFY showingDialogChanged)
public:
    static constexpr const char* kCooldownKey = "adCooldownDT";
    static constexpr const char* kPostponeKey = "adPostpone";
    static constexpr const char* kPostponesTotalKey = "POSTPONES_TOTAL";
    static constexpr const char* kShareDoneKey = "AD_SHARE_DONE";
    static constexpr const char* kFirstLaunchKey = "AFL";
    static constexpr const char* kLaunchesKey = "RATE_LAUNCHES";
    static constexpr const char* kRewardHoursKey = "REWARD_HOURS";
    static constexpr const char* kRegularMinutesKey = "REGULAR_MINUTES";

    static constexpr int kFirstCheckMs = 4000;
    static constexpr int kCooldownCheckMs = 60000;
    static constexpr int kNotReadyCheckMs = 5000;
    /// Ads a postpone blocks further postpones for (a rewarded ad lifts the block at once).
    static constexpr int kPostponeBlock = 3;

    /// `locale` is the device's: the mark is written and read in its date-and-time format.
    AdControllerScript(Clock& clock, Scheduler& scheduler, PrefStore& prefs, const Settings& settings,
        AdService& service, AnalyticsGateway& analytics, UpdateLog& updateLog, QLocale locale = QLocale(),
        QObject* parent = nullptr);
    ~AdControllerScript() override;

    /// The app's one, for the views.
    static AdControllerScript* create(QQmlEngine* engine, QJSEngine* js);

    /// False when the device has no ad service: the label says so and no ad view shows.
    [[nodiscard]] bool supported() const { return m_service.isSupported(); }
    /// The in-app placeholder ads when the demo service plays them, for their full-screen view.
    [[nodiscard]] DemoAdService* demoAd() const { return qobject_cast<DemoAdService*>(&m_service); }

    /// The dialog's panel; opened and closed with the dialog when set.
    void setDialogPanel(Panel* panel) { m_dialogPanel = panel; }
    [[nodiscard]] Panel* dialogPanel() const { return m_dialogPanel; }

    /// Start-up when the view starts: reads the ad values, applies the first-launch rule and, on
    /// any later launch, starts `InitAds`.
    void start();
    /// Initialises the service, fills the dialog texts, sets the first mark and starts the loop.
    void InitAds();
    /// The control loop; a new start replaces any loop still waiting.
    QCoro::Task<> RewardAdControlLoop();

    /// The dialog's skippable-ad button.
    Q_INVOKABLE void showRegularAd();
    /// The rewarded-ad buttons: the dialog's (`prewatch` false) and the reward box's (true).
    Q_INVOKABLE void showRewardAd(bool prewatch);
    /// The dialog's postpone button; refused while a postpone still blocks it.
    Q_INVOKABLE void postponeAd();
    Q_INVOKABLE void closeDialog();
    /// Pushes the mark: from the mark while it lies ahead, from now otherwise.
    void addCooldownHours(double hours);
    /// The one-time bonus for sharing the app.
    Q_INVOKABLE void addShareReward();

    /// True while the mark lies ahead; refreshes the next-ad label.
    bool isOnCD(bool log);
    /// The mark from its stored text; an unreadable text resets the mark to five minutes from now.
    QDateTime parseCDDT(const QString& text);
    [[nodiscard]] bool isPostponed() const;
    void resetPostpone();
    void reducePostpone();
    void initDialog();
    /// The outcome of a rewarded ad.
    void HandleShowResult(AdService::ShowResult result);
    void Log(const QString& message) const;

    /// The mark's text in the device locale: its short date with a four-digit year and a time with
    /// seconds, so that reading the text back gives the same moment.
    [[nodiscard]] QString markText(const QDateTime& mark) const;
    [[nodiscard]] QString markFormat() const { return m_markFormat; }

    [[nodiscard]] int rewardedHours() const { return m_rewardedHours; }
    [[nodiscard]] int regularMinutes() const { return m_regularMinutes; }
    [[nodiscard]] bool loadedVideo() const { return m_loadedVideo; }
    [[nodiscard]] bool loadedRVideo() const { return m_loadedRVideo; }

    [[nodiscard]] QString nextAdText() const { return m_nextAdText; }
    [[nodiscard]] bool rewardBoxVisible() const { return m_rewardBoxVisible; }
    [[nodiscard]] bool adHintVisible() const { return m_adHintVisible; }
    [[nodiscard]] QString rewardBoxText() const { return m_rewardBoxText; }
    [[nodiscard]] QString dialogText() const { return m_dialogText; }
    [[nodiscard]] QString regularButtonText() const { return m_regularButtonText; }
    [[nodiscard]] QString rewardButtonText() const { return m_rewardButtonText; }
    [[nodiscard]] bool postponeEnabled() const { return m_postponeEnabled; }
    [[nodiscard]] double postponeOpacity() const { return m_postponeEnabled ? 1.0 : 0.5; }
    [[nodiscard]] bool showingDialog() const { return m_showingDialog; }

Q_SIGNALS:
    void nextAdTextChanged();
    void rewardBoxChanged();
    void textsChanged();
    void showingDialogChanged();

private:
    void onLoaded(const QString& placement);
    void onShowFailed(const QString& placement, const QString& error, const QString& message);
    void onShowCompleted(const QString& placement, AdService::ShowResult result);
    void openDialog();
    void restartLoop();
    /// The stored mark, or none when it is absent or does not read; logs nothing.
    [[nodiscard]] QDateTime storedMark() const;
    void storeMark(const QDateTime& mark);
    void setNextAdText(const QString& text);
    void setRewardBox(bool box, bool hint);
    void setShowingDialog(bool showing);

    Clock& m_clock;
    Scheduler& m_scheduler;
    PrefStore& m_prefs;
    const Settings& m_settings;
    AdService& m_service;
    AnalyticsGateway& m_analytics;
    UpdateLog& m_updateLog;
    QLocale m_locale;
    QString m_markFormat;
    Panel* m_dialogPanel = nullptr;

    int m_rewardedHours = 6;
    int m_regularMinutes = 60;
    bool m_loadedVideo = false;
    bool m_loadedRVideo = false;
    bool m_rewardShowPending = false;
    quint64 m_loopGeneration = 0;

    QString m_nextAdText;
    bool m_rewardBoxVisible = false;
    bool m_adHintVisible = false;
    QString m_rewardBoxText;
    QString m_dialogText;
    QString m_regularButtonText;
    QString m_rewardButtonText;
    bool m_postponeEnabled = true;
    bool m_showingDialog = false;
};

} // namespace lantern
