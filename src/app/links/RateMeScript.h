#pragma once

#include "app/Panel.h"
#include "app/links/TwoButtonAlert.h"
#include "platform/StoreReview.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace lantern {

class AdControllerScript;
class Clock;
class Device;
class AnalyticsGateway;
class PrefStore;
class Scheduler;
class Settings;

/// The menu's engagement buttons around the launch counter: the welcome dialog on the very first
/// start, the store-rating prompt on the target start (or, if that was missed, 10 to 19 days after
/// the last rating request), and afterwards the chat and share buttons in turn from start to
/// start. Sharing the app, once the user agrees, also postpones the next ad.
class RateMeScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool rateVisible READ rateVisible NOTIFY buttonsChanged)
    Q_PROPERTY(bool shareVisible READ shareVisible NOTIFY buttonsChanged)
    Q_PROPERTY(bool chatVisible READ chatVisible NOTIFY buttonsChanged)
    Q_PROPERTY(lantern::TwoButtonAlert* shareAlert READ shareAlertObject CONSTANT)
    /// The in-app question before the store page, when this platform asks one.
    Q_PROPERTY(lantern::DesktopStoreReview* reviewQuestion READ reviewQuestion CONSTANT)
    Q_PROPERTY(lantern::Panel* shareAlertPanel READ shareAlertPanel CONSTANT)
    Q_PROPERTY(lantern::Panel* reviewPanel READ reviewPanel CONSTANT)
public:
    static constexpr const char* kLaunchesKey = "RATE_LAUNCHES";
    static constexpr const char* kTargetKey = "RATE_TARGET";
    static constexpr const char* kDiscordKey = "Discord";
    static constexpr int kDefaultTarget = 3;
    static constexpr int kPromptDelayMs = 2000;

    RateMeScript(PrefStore& prefs, Clock& clock, Scheduler& scheduler, Device& device, StoreReview& review,
        AnalyticsGateway& analytics, const Settings& settings, AdControllerScript& ads, QObject* parent = nullptr);

    /// The app's one, for the views.
    static RateMeScript* create(QQmlEngine* engine, QJSEngine* js);
    [[nodiscard]] DesktopStoreReview* reviewQuestion() const { return qobject_cast<DesktopStoreReview*>(&m_review); }

    /// The dialogs of the share alert and of the in-app review question.
    void setDialogPanels(Panel* shareAlert, Panel* review);
    [[nodiscard]] Panel* shareAlertPanel() const { return m_shareAlertPanel; }
    [[nodiscard]] Panel* reviewPanel() const { return m_reviewPanel; }

    /// Counts this start and decides what the menu shows (when the main screen starts).
    void start();

    Q_INVOKABLE void RateButtonClicked();
    Q_INVOKABLE void ShareButtonClicked();
    Q_INVOKABLE void openDiscord();
    /// The share alert closed with button `buttonIndex` (0 "Yes", 1 "No").
    void OnAlertCompleteHandler(int buttonIndex);
    /// Asks for the store review; the prompt is never shown by the counter again.
    void showRateDialog();

    [[nodiscard]] bool rateVisible() const { return m_rateVisible; }
    [[nodiscard]] bool shareVisible() const { return m_shareVisible; }
    [[nodiscard]] bool chatVisible() const { return m_chatVisible; }
    [[nodiscard]] TwoButtonAlert& shareAlert() { return m_shareAlert; }

Q_SIGNALS:
    void buttonsChanged();
    /// The very first start: the menu opens its welcome dialog.
    void welcomeRequested();

private:
    void showRateDialogDelayed();
    [[nodiscard]] bool inRatingWindow() const;
    void setButtons(bool rate, bool share, bool chat);
    TwoButtonAlert* shareAlertObject() { return &m_shareAlert; }

    PrefStore& m_prefs;
    Clock& m_clock;
    Scheduler& m_scheduler;
    Device& m_device;
    StoreReview& m_review;
    AnalyticsGateway& m_analytics;
    const Settings& m_settings;
    AdControllerScript& m_ads;
    TwoButtonAlert m_shareAlert;
    Panel* m_shareAlertPanel = nullptr;
    Panel* m_reviewPanel = nullptr;
    bool m_rateVisible = true;
    bool m_shareVisible = false;
    bool m_chatVisible = false;
};

} // namespace lantern
