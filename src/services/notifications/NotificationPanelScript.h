#pragma once

#include "app/Panel.h"
#include "services/PushListener.h"
#include "services/notifications/NotificationDebugScript.h"
#include "services/notifications/Records.h"
#include "services/notifications/TopicListModel.h"
#include "services/notifications/TopicPrefabScript.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

namespace lantern {

class Device;
class FirebaseControl;
class NotificationPermission;
class PrefStore;
class PushMessaging;
class Scheduler;
class UpdateLog;

/// The notifications panel: the push topics of the "topics" data set in five sections (llama, low
/// alerts, high alerts, storms, group missions) with a switch each, remembered as "SUB_" + topic.
/// The sections are built once a token has come and the topics are there (it waits for them,
/// looking every 2 s); with `performAutoSub` every token re-subscribes the stored choices. It also
/// runs the item-shop topic with its one-time offer, shows incoming messages as toasts and keeps
/// the diagnostics area.
class NotificationPanelScript : public QObject, public PushListener {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app makes the notifications panel")
    Q_PROPERTY(bool hasToken READ hasToken NOTIFY tokenChanged)
    Q_PROPERTY(bool setupDone READ setupDone NOTIFY setupChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    /// What the panel waits for, in words: the services, the push server, the topic list; empty
    /// once the sections are built.
    Q_PROPERTY(QString connectionText READ connectionText NOTIFY connectionChanged)
    Q_PROPERTY(bool shopSubscribed READ shopSubscribed NOTIFY shopSubscribedChanged)
    /// The item-shop switch was tapped without a token; it flips when the token comes.
    Q_PROPERTY(bool shopWanted READ shopWanted NOTIFY shopSubscribedChanged)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY setupChanged)
    Q_PROPERTY(lantern::TopicListModel* llamaTopics READ llamaTopics CONSTANT)
    Q_PROPERTY(lantern::TopicListModel* lowAlertTopics READ lowAlertTopics CONSTANT)
    Q_PROPERTY(lantern::TopicListModel* highAlertTopics READ highAlertTopics CONSTANT)
    Q_PROPERTY(lantern::TopicListModel* stormTopics READ stormTopics CONSTANT)
    Q_PROPERTY(lantern::TopicListModel* groupTopics READ groupTopics CONSTANT)
    Q_PROPERTY(lantern::NotificationDebugScript* debug READ debug CONSTANT)
    Q_PROPERTY(lantern::Panel* offerDialog READ offerDialog CONSTANT)
public:
    static constexpr const char* kShopTopic = "ItemShopUpdated";
    static constexpr const char* kShopShownKey = "NOTIF_SHOP_SHOWN";
    static constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
    static constexpr const char* kMessageKey = "message";
    static constexpr int kTopicWaitMs = 2000;
    /// A push message's toast stays longer than a tap's answer: it is read, not expected.
    static constexpr int kMessageToastMs = 4000;
    static constexpr double kRowHeight = 90;

    /// What the panel works with. `updateLog` may be null (the "Running Auto Sub" line then only
    /// reaches the developer log); `offerDialog` is the item-shop offer dialog's panel.
    struct Deps {
        PrefStore& prefs;
        Scheduler& scheduler;
        Device& device;
        PushMessaging& push;
        FirebaseControl& firebase;
        NotificationPermission& permission;
        UpdateLog* updateLog = nullptr;
        Panel* offerDialog = nullptr;
        SharedIconLookup icons;
    };

    explicit NotificationPanelScript(Deps deps, QObject* parent = nullptr);
    ~NotificationPanelScript() override;

    /// The preference key of a topic's stored choice.
    [[nodiscard]] static QString subKey(const QString& topic) { return QStringLiteral("SUB_") + topic; }

    /// The "topics" data set, at start and after every reload.
    void SetTopicsData(const NotificationTopics& topics);

    void TokenReceived(const QString& token) override;
    void MessageReceived(const PushMessage& message) override;
    void initDone() override;

    /// Subscribes (`sub`) or unsubscribes one topic and remembers the choice.
    Q_INVOKABLE void subscribe(bool sub, const QString& topicName);
    /// Flips the item-shop topic; without a token it is flipped when the token comes.
    Q_INVOKABLE void ToggleBRItemShopSub();
    /// The item shop's one-time offer, shown once per install unless already subscribed.
    Q_INVOKABLE void ShowShopDialog();
    Q_INVOKABLE void ShowDialogYes();
    Q_INVOKABLE void ShowDialogNo();
    /// The connect button: tries the services again.
    Q_INVOKABLE void refreshStatus();

    /// Every descriptor: group, llama, high alerts, low alerts, storms.
    [[nodiscard]] std::vector<TopicDescriptor> GetAllTopics() const;

    /// Re-subscribe the stored choices at every token (on here; nothing in the app changes it).
    bool performAutoSub = true;

    [[nodiscard]] bool hasToken() const { return m_hasToken; }
    [[nodiscard]] bool setupDone() const { return m_setupDone; }
    [[nodiscard]] bool topicsLoaded() const { return m_init; }
    [[nodiscard]] bool shopWanted() const { return m_brShopWanted; }
    [[nodiscard]] QString statusText() const { return m_statusText; }
    [[nodiscard]] QString connectionText() const;
    [[nodiscard]] bool shopSubscribed() const { return m_shopSubscribed; }
    [[nodiscard]] double contentHeight() const { return m_contentHeight; }
    [[nodiscard]] TopicListModel* llamaTopics() { return &m_llama; }
    [[nodiscard]] TopicListModel* lowAlertTopics() { return &m_lowAlerts; }
    [[nodiscard]] TopicListModel* highAlertTopics() { return &m_highAlerts; }
    [[nodiscard]] TopicListModel* stormTopics() { return &m_storms; }
    [[nodiscard]] TopicListModel* groupTopics() { return &m_groups; }
    [[nodiscard]] NotificationDebugScript* debug() { return &m_debug; }
    [[nodiscard]] Panel* offerDialog() const { return m_offerDialog; }

Q_SIGNALS:
    void tokenChanged();
    void setupChanged();
    void statusTextChanged();
    void shopSubscribedChanged();
    void connectionChanged();

private:
    QCoro::Task<> waitForTopicsThenSetUp(quint64 generation);
    void setupPanels();
    void CreateTopics(TopicListModel& section, const std::vector<TopicDescriptor>& topics);
    void CheckPermission();
    void AutoSub();
    void updateShopSubState();
    void setStatus(const QString& text);
    void measure();

    Deps m_deps;
    QPointer<Panel> m_offerDialog;
    std::optional<NotificationTopics> m_topics;
    TopicListModel m_llama { kRowHeight };
    TopicListModel m_lowAlerts { kRowHeight };
    TopicListModel m_highAlerts { kRowHeight };
    TopicListModel m_storms { kRowHeight };
    TopicListModel m_groups { kRowHeight };
    NotificationDebugScript m_debug;
    quint64 m_tokenGeneration = 0;
    bool m_init = false;
    bool m_setupDone = false;
    bool m_hasToken = false;
    bool m_brShopWanted = false;
    bool m_checkedPerm = false;
    bool m_shopSubscribed = false;
    QString m_statusText;
    double m_contentHeight = 0;
};

} // namespace lantern
