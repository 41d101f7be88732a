/*
 * Takes the gateway from unready to ready through one asynchronous check, then passes push signals
 * to a listener and analytics events to a sink. InitFB sets m_checking and runs checkServices,
 * which registers the handlers before it starts the push service. Analytic goes by m_ready, which
 * a successful check sets and setReady lets other code change.
 */
#include "services/FirebaseControl.h"

#include "platform/AnalyticsSink.h"
#include "platform/Log.h"
#include "platform/PushMessaging.h"
#include "services/PushListener.h"

namespace lantern {
namespace {
    const QString kCat = QStringLiteral("firebase");
}

FirebaseControl::FirebaseControl(AnalyticsSink* sink, QObject* parent)
    : QObject(parent)
    , m_sink(sink)
{
}

FirebaseControl::FirebaseControl(AnalyticsSink* sink, PushMessaging* push, Config config, QObject* parent)
    : QObject(parent)
    , m_sink(sink)
    , m_push(push)
    , m_config(std::move(config))
{
}

FirebaseControl::~FirebaseControl()
{
    removeHandlers();
}

void FirebaseControl::setReady(bool ready)
{
    if (m_ready != ready) {
        m_ready = ready;
        Q_EMIT initDoneChanged();
    }
}

void FirebaseControl::InitFB()
{
    // One check at a time: taps on the retry buttons while it runs change nothing.
    if (m_checking) {
        return;
    }
    // Set before the call: without a push service checkServices runs to its end inside it and
    // clears the flag. Set afterwards, the flag would stay true and block later checks.
    m_checking = true;
    checkServices();
}

QCoro::Task<> FirebaseControl::checkServices()
{
    // The wait can outlast this object, so the guard is tested on resuming, before any member is
    // touched.
    QPointer<FirebaseControl> self(this);
    // With no push service nothing is awaited and this value stands, so an analytics-only gateway
    // becomes ready.
    ServiceStatus status = ServiceStatus::Available;
    if (m_push) {
        QPointer<PushMessaging> push = m_push;
        status = co_await push->checkDependencies();
    }
    if (!self) {
        co_return;
    }
    // Cleared before the status is looked at, so a failed check can be retried.
    m_checking = false;
    if (status != ServiceStatus::Available) {
        Log::error(
            kCat, QStringLiteral("Could not resolve all service dependencies: %1").arg(serviceStatusName(status)));
        co_return;
    }
    Log::info(kCat, QStringLiteral("FB initilized"));
    registerHandlers();
    if (m_listener) {
        m_listener->initDone();
    }
    setReady(true);
    if (m_push) {
        m_push->start();
    }
}

void FirebaseControl::registerHandlers()
{
    if (m_handlersRegistered || !m_push) {
        return;
    }
    m_handlersRegistered = true;
    // The listener is looked up when a token arrives, so one set or replaced after registration
    // still gets it.
    m_tokenHandler = connect(m_push, &PushMessaging::tokenReceived, this, [this](const QString& token) {
        if (m_listener) {
            m_listener->TokenReceived(token);
        }
    });
    m_messageHandler = connect(m_push, &PushMessaging::messageReceived, this, &FirebaseControl::onMessage);
    if (!m_config.developmentEnvironment) {
        connect(m_push, &PushMessaging::linkReceived, this, &FirebaseControl::onLink);
    }
}

void FirebaseControl::removeHandlers()
{
    // Disconnecting an empty or already removed connection does nothing, so the destructor can
    // repeat this call.
    disconnect(m_tokenHandler);
    disconnect(m_messageHandler);
}

void FirebaseControl::onMessage(const PushMessage& message)
{
    if (m_listener) {
        m_listener->MessageReceived(message);
    }
}

void FirebaseControl::onLink(const QString& url)
{
    Log::info(kCat, QStringLiteral("Received dynamic link %1").arg(url));
    if (!m_config.shopDeepLink.isEmpty() && url == m_config.shopDeepLink && m_openShop) {
        m_openShop();
    }
}

void FirebaseControl::Analytic(const QString& event, const QString& param, const QVariant& value)
{
    if (!m_ready || !m_sink) {
        Log::debug(QStringLiteral("analytics"), QStringLiteral("Dropped event before ready: %1").arg(event));
        return;
    }
    m_sink->logEvent(event, param, value);
}

void FirebaseControl::Analytic(const QString& event, const QString& param, const QString& value)
{
    // The explicit QVariant selects the general overload; passing the string itself would call
    // this one again without end.
    Analytic(event, param, QVariant(value));
}

void FirebaseControl::Analytic(const QString& event, const QString& param, int value)
{
    Analytic(event, param, QVariant(value));
}

} // namespace lantern
