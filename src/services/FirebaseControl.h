#pragma once

#include "platform/AnalyticsGateway.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <qcoro/qcorotask.h>

namespace lantern {

class AnalyticsSink;
class PushListener;
class PushMessaging;
struct PushMessage;

/// The single gateway to the push-messaging and analytics services. `InitFB` has the services
/// check what they need and, once they are available, registers the token, message and deep-link
/// handlers (once per run), tells the notifications panel and lets analytics through; events sent
/// before that are dropped, never queued. The item-shop deep link opens the shop.
class FirebaseControl : public QObject, public AnalyticsGateway {
    Q_OBJECT
    Q_PROPERTY(bool initDone READ initDone NOTIFY initDoneChanged)
public:
    struct Config {
        /// A deep link equal to this text opens the item shop.
        QString shopDeepLink;
        /// In a development run incoming deep links are not handled.
        bool developmentEnvironment = false;
    };

    /// Analytics only (no push service): ready once `setReady(true)` or a successful `InitFB`.
    explicit FirebaseControl(AnalyticsSink* sink, QObject* parent = nullptr);
    FirebaseControl(AnalyticsSink* sink, PushMessaging* push, Config config, QObject* parent = nullptr);
    ~FirebaseControl() override;

    /// The notifications panel, told of the services' readiness, tokens and messages.
    void setListener(PushListener* listener) { m_listener = listener; }
    /// What the item-shop deep link does (the main menu's ItemShopDeepLink).
    void setShopOpener(std::function<void()> opener) { m_openShop = std::move(opener); }

    /// Starts the services' dependency check; its answer is continued on the main loop. Also the
    /// retry of the panel's connect button and of the item-shop toggle without a token.
    Q_INVOKABLE void InitFB();
    /// When the view goes: the token and message handlers are removed.
    void removeHandlers();

    /// Logs one named event with at most one parameter (`param` empty for none).
    Q_INVOKABLE void Analytic(const QString& event, const QString& param = {}, const QVariant& value = {}) override;
    void Analytic(const QString& event, const QString& param, const QString& value);
    void Analytic(const QString& event, const QString& param, int value);

    void setReady(bool ready);
    [[nodiscard]] bool isReady() const { return m_ready; }
    [[nodiscard]] bool initDone() const { return m_ready; }
    /// The handlers have been registered in this run.
    [[nodiscard]] bool handlersRegistered() const { return m_handlersRegistered; }

Q_SIGNALS:
    void initDoneChanged();

private:
    QCoro::Task<> checkServices();
    void registerHandlers();
    void onLink(const QString& url);
    void onMessage(const PushMessage& message);

    AnalyticsSink* m_sink;
    QPointer<PushMessaging> m_push;
    Config m_config;
    PushListener* m_listener = nullptr;
    std::function<void()> m_openShop;
    QMetaObject::Connection m_tokenHandler;
    QMetaObject::Connection m_messageHandler;
    bool m_ready = false;
    bool m_checking = false;
    bool m_handlersRegistered = false;
};

} // namespace lantern
