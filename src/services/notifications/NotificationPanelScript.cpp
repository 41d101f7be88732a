/*
 * Brings together two things that may arrive in either order, the push token and the topic data,
 * and builds the topic sections when both are there. `TokenReceived` starts a coroutine that waits
 * for `SetTopicsData`, then builds the rows, re-subscribes the stored choices and carries out a
 * postponed item-shop tap. Topic changes made here go through `subscribe`, which keeps the push
 * service, the stored preference and the debug log in step. The preferences hold the choices; the
 * shop flag is only a copy, refreshed by `updateShopSubState`.
 */
#include "services/notifications/NotificationPanelScript.h"

#include "app/Panel.h"
#include "app/widgets/SizeHelper.h"
#include "data/UpdateLog.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/NotificationPermission.h"
#include "platform/PrefStore.h"
#include "platform/PushMessaging.h"
#include "platform/Scheduler.h"
#include "services/FirebaseControl.h"

namespace lantern {
namespace {
    const QString kCat = QStringLiteral("notifications");
    const VerticalLayout kContentLayout { 20, 20, 20 };
} // namespace

NotificationPanelScript::NotificationPanelScript(Deps deps, QObject* parent)
    : QObject(parent)
    , m_deps(std::move(deps))
    , m_offerDialog(m_deps.offerDialog)
    , m_debug(*this, m_deps.prefs, m_deps.icons)
{
    // `connectionText` is worked out from the gateway's state, the token and the setup flag and
    // stored nowhere, so a change in one of the three has to be passed on as `connectionChanged`.
    connect(&m_deps.firebase, &FirebaseControl::initDoneChanged, this, &NotificationPanelScript::connectionChanged);
    connect(this, &NotificationPanelScript::tokenChanged, this, &NotificationPanelScript::connectionChanged);
    connect(this, &NotificationPanelScript::setupChanged, this, &NotificationPanelScript::connectionChanged);
}

QString NotificationPanelScript::connectionText() const
{
    // Tested from the last stage back to the first, so the text names the furthest point reached:
    // with a token but no sections it speaks of the topic list, whatever the gateway reports.
    if (m_setupDone) {
        return {};
    }
    if (m_hasToken) {
        return QStringLiteral("Waiting for the topic list...");
    }
    if (!m_deps.firebase.initDone()) {
        return QStringLiteral("Starting the push service...");
    }
    // The push service keeps trying by itself, waiting longer after each failure.
    return QStringLiteral("Waiting for the push server. It keeps trying; Connect tries again now.");
}

NotificationPanelScript::~NotificationPanelScript() = default;

void NotificationPanelScript::SetTopicsData(const NotificationTopics& topics)
{
    // A reload replaces what `GetAllTopics` and `AutoSub` read. Sections already built stay as
    // they are, because `setupPanels` returns early once it has finished.
    m_topics = topics;
    if (!m_init) {
        m_init = true;
        updateShopSubState();
    }
}

void NotificationPanelScript::TokenReceived(const QString& token)
{
    // The token goes in first, since `updateInfo` judges the one held at that moment.
    m_debug.setToken(token);
    m_debug.updateInfo();
    if (!m_hasToken) {
        m_hasToken = true;
        Q_EMIT tokenChanged();
    }
    // A newer token takes over the wait of an older one, so the steps run once per wait.
    waitForTopicsThenSetUp(++m_tokenGeneration);
}

QCoro::Task<> NotificationPanelScript::waitForTopicsThenSetUp(quint64 generation)
{
    // The panel can be destroyed during the sleep, so `self` is tested before any member is read.
    // A wait also ends when its number is out of date: if token 1 sleeps and token 2 arrives, the
    // counter is 2, the first coroutine wakes with 1 and leaves, and the second does the work.
    // With the topics already loaded there is no sleep, and the steps run at once for each token.
    QPointer<NotificationPanelScript> self(this);
    while (!m_init) {
        Log::info(kCat, QStringLiteral("Topics not loaded, waiting."));
        co_await m_deps.scheduler.sleep(kTopicWaitMs);
        if (!self || generation != m_tokenGeneration) {
            co_return;
        }
    }
    setupPanels();
    if (performAutoSub) {
        AutoSub();
    }
    if (m_brShopWanted) {
        // Cleared before the toggle so that the next token doesn't flip the topic again. The
        // toggle takes its direct path here, as `m_hasToken` was set before this coroutine began.
        m_brShopWanted = false;
        Q_EMIT shopSubscribedChanged();
        ToggleBRItemShopSub();
    }
}

void NotificationPanelScript::setupPanels()
{
    // The status text marks progress, even where it says "Error Code": 1 on entry, 2 to 6 after
    // each of the five sections, 7 at the end. A text stuck at 4 means the third section was the
    // last one completed.
    setStatus(QStringLiteral("1"));
    if (m_setupDone || !m_topics) {
        return;
    }
    Log::info(kCat, QStringLiteral("Setting Up Notif Panels"));
    const std::pair<TopicListModel*, const std::vector<TopicDescriptor>*> sections[] = {
        { &m_llama, &m_topics->llamaTopics },
        { &m_lowAlerts, &m_topics->lowAlertTopics },
        { &m_highAlerts, &m_topics->highAlertTopics },
        { &m_storms, &m_topics->stormTopics },
        { &m_groups, &m_topics->groupTopics },
    };
    int code = 2;
    for (const auto& [section, topics] : sections) {
        CreateTopics(*section, *topics);
        setStatus(QStringLiteral("Error Code: %1").arg(code++));
    }
    // The flag and the height are set before `setupChanged`, because `setupDone` and
    // `contentHeight` are both announced by that signal and would be read too early otherwise.
    m_setupDone = true;
    measure();
    Q_EMIT setupChanged();
    setStatus(QStringLiteral("Error Code: 7"));
}

void NotificationPanelScript::CreateTopics(TopicListModel& section, const std::vector<TopicDescriptor>& topics)
{
    // Also leaves an empty topic list alone, as 0 >= 0.
    if (section.count() >= int(topics.size())) {
        return;
    }
    // The section is filled whole, so a partly filled one never holds a row twice.
    std::vector<std::unique_ptr<TopicPrefabScript>> rows;
    rows.reserve(topics.size());
    for (const TopicDescriptor& topic : topics) {
        rows.push_back(std::make_unique<TopicPrefabScript>(topic, *this, m_deps.prefs, m_deps.icons));
    }
    section.setRows(std::move(rows));
}

void NotificationPanelScript::measure()
{
    ContentBox content { kContentLayout, {}, TopicListModel::kFrameWidth, 0 };
    // Sections without rows are passed along with a false flag, so the layout can tell them from
    // filled ones.
    for (const TopicListModel* section : { &m_llama, &m_lowAlerts, &m_highAlerts, &m_storms, &m_groups }) {
        content.children.push_back(ChildView { section->frameHeight(), section->count() > 0 });
    }
    m_contentHeight = SizeHelper::AdjustHeight(content);
}

void NotificationPanelScript::subscribe(bool sub, const QString& topicName)
{
    // Only the push service sees the prefixed name; the preference key and the logs use the bare
    // one. The choice is stored right after the request is made, without waiting for an outcome.
    const QString topic = QString::fromLatin1(PushMessaging::kTopicPrefix) + topicName;
    if (sub) {
        Log::info(kCat, QStringLiteral("Subscribing: %1").arg(topicName));
        m_deps.push.subscribe(topic);
        m_deps.prefs.setInt(subKey(topicName), 1);
        m_debug.log(QStringLiteral("Subscribing to: %1").arg(topicName));
        CheckPermission();
    } else {
        Log::info(kCat, QStringLiteral("Un-Subscribing: %1").arg(topicName));
        m_deps.push.unsubscribe(topic);
        // Stored as 0 and not removed, so a topic switched off is recorded as a choice.
        m_deps.prefs.setInt(subKey(topicName), 0);
        m_debug.log(QStringLiteral("Unsubscribing to: %1").arg(topicName));
    }
}

void NotificationPanelScript::CheckPermission()
{
    if (m_checkedPerm) {
        return;
    }
    // Set before the check, so the permission is looked at once per panel object, whatever the
    // answer. `AutoSub` may call `subscribe` many times in a row, and without the flag each call
    // could ask again.
    m_checkedPerm = true;
    const QString permission = QString::fromLatin1(kPermission);
    if (!m_deps.permission.granted(permission)) {
        m_deps.permission.request(permission);
    }
}

void NotificationPanelScript::AutoSub()
{
    const QString line = QStringLiteral("Running Auto Sub");
    Log::info(kCat, line);
    if (m_deps.updateLog) {
        m_deps.updateLog->addToLog(line);
    } else {
        Log::warning(kCat, QStringLiteral("No update log to write to"));
    }
    // Only topics in the current data set are considered; a stored choice for a topic it doesn't
    // list is left untouched. Going through `subscribe` means each one also gets a debug entry and
    // may trigger the permission check.
    for (const TopicDescriptor& topic : GetAllTopics()) {
        if (m_deps.prefs.isFlagSet(subKey(topic.topic))) {
            subscribe(true, topic.topic);
        }
    }
}

std::vector<TopicDescriptor> NotificationPanelScript::GetAllTopics() const
{
    std::vector<TopicDescriptor> all;
    if (!m_topics) {
        return all;
    }
    for (const auto* list : { &m_topics->groupTopics, &m_topics->llamaTopics, &m_topics->highAlertTopics,
             &m_topics->lowAlertTopics, &m_topics->stormTopics }) {
        all.insert(all.end(), list->begin(), list->end());
    }
    return all;
}

void NotificationPanelScript::ToggleBRItemShopSub()
{
    const QString shop = QString::fromLatin1(kShopTopic);
    if (!m_hasToken) {
        // Further taps while waiting leave the wish standing and don't cancel it, but each one
        // starts the gateway again.
        if (!m_brShopWanted) {
            m_brShopWanted = true;
            Q_EMIT shopSubscribedChanged();
        }
        m_deps.firebase.InitFB();
        return;
    }
    // Read before `subscribe` overwrites it, since the toast depends on the old value: a stored 1
    // leads to an unsubscribe, a stored 0 and "OFF!".
    const bool wasOn = m_deps.prefs.getInt(subKey(shop)) == 1;
    subscribe(!wasOn, shop);
    m_deps.device.toast(
        QStringLiteral("Notifications are now ") + (wasOn ? QStringLiteral("OFF!") : QStringLiteral("ON!")));
    updateShopSubState();
}

void NotificationPanelScript::updateShopSubState()
{
    const bool on = m_deps.prefs.isFlagSet(subKey(QString::fromLatin1(kShopTopic)));
    if (on != m_shopSubscribed) {
        m_shopSubscribed = on;
        Q_EMIT shopSubscribedChanged();
    }
}

void NotificationPanelScript::ShowShopDialog()
{
    if (m_deps.prefs.isFlagSet(QString::fromLatin1(kShopShownKey))
        || m_deps.prefs.isFlagSet(subKey(QString::fromLatin1(kShopTopic)))) {
        return;
    }
    // The dialog is optional, and the guarded pointer turns null if its panel is destroyed first.
    if (m_offerDialog) {
        m_offerDialog->open();
    }
    // Recorded when the offer is made, not when it is answered, so closing it without an answer
    // doesn't bring it back.
    m_deps.prefs.setInt(QString::fromLatin1(kShopShownKey), 1);
}

void NotificationPanelScript::ShowDialogYes()
{
    if (m_offerDialog) {
        m_offerDialog->close();
    }
    // This flips the topic and doesn't force it on; it relies on `ShowShopDialog` not making the
    // offer to someone already subscribed.
    ToggleBRItemShopSub();
    m_deps.firebase.Analytic(QStringLiteral("ItemShopNotifDialog"), QStringLiteral("answer"), QStringLiteral("yes"));
}

void NotificationPanelScript::ShowDialogNo()
{
    if (m_offerDialog) {
        m_offerDialog->close();
    }
    m_deps.firebase.Analytic(QStringLiteral("ItemShopNotifDialog"), QStringLiteral("answer"), QStringLiteral("no"));
}

void NotificationPanelScript::refreshStatus()
{
    Log::info(kCat, QStringLiteral("Notification Panel Running Refresh of Status"));
    m_deps.firebase.InitFB();
}

void NotificationPanelScript::initDone()
{
    m_debug.log(QStringLiteral("FB Init done and messaging listeners active"));
}

void NotificationPanelScript::MessageReceived(const PushMessage& message)
{
    // Shown as plain text: a message is never markup or a link.
    const QString text = message.data.value(QString::fromLatin1(kMessageKey));
    // Messages without text under this key show nothing.
    if (!text.isEmpty()) {
        m_deps.device.toast(text, kMessageToastMs);
    }
}

void NotificationPanelScript::setStatus(const QString& text)
{
    if (text != m_statusText) {
        m_statusText = text;
        Q_EMIT statusTextChanged();
    }
}

} // namespace lantern
