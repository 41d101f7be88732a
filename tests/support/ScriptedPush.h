#pragma once

#include "platform/PushMessaging.h"

#include <QStringList>
#include <coroutine>
#include <optional>

namespace lantern::test {

/// A push service the test drives: the dependency check answers `status` at once, or waits until
/// `answerCheck` when `holdCheck` is set; tokens, messages and links are sent by the test; every
/// subscribe, unsubscribe and start is recorded.
class ScriptedPush final : public PushMessaging {
    Q_OBJECT
public:
    ServiceStatus status = ServiceStatus::Available;
    bool holdCheck = false;
    int checks = 0;
    int starts = 0;
    QStringList subscribed;
    QStringList unsubscribed;

    /// A check still held is answered "Unavailable", so the task waiting for it ends.
    ~ScriptedPush() override;

    QCoro::Task<ServiceStatus> checkDependencies() override;
    void start() override { ++starts; }
    void subscribe(const QString& topic) override { subscribed << topic; }
    void unsubscribe(const QString& topic) override { unsubscribed << topic; }
    [[nodiscard]] QString token() const override { return m_token; }

    /// Answers a held check; false when none waits.
    bool answerCheck(ServiceStatus answer);
    [[nodiscard]] bool checkWaiting() const { return bool(m_waiting); }

    void sendToken(const QString& token)
    {
        m_token = token;
        Q_EMIT tokenReceived(token);
    }
    void sendMessage(const QHash<QString, QString>& data, const QString& topic = {})
    {
        Q_EMIT messageReceived(PushMessage { topic, data });
    }
    void sendLink(const QString& url) { Q_EMIT linkReceived(url); }

private:
    struct Waiter {
        ScriptedPush* push;
        [[nodiscard]] bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) const noexcept { push->m_waiting = h; }
        [[nodiscard]] ServiceStatus await_resume() const { return *push->m_answer; }
    };
    std::coroutine_handle<> m_waiting;
    std::optional<ServiceStatus> m_answer;
    QString m_token;
};

} // namespace lantern::test
