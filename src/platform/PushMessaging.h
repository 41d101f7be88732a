#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

namespace lantern {

/// The outcome of the push and analytics services' check of what they need on this device.
enum class ServiceStatus {
    Available,
    Missing, ///< a part the services need is not installed
    Disabled, ///< the services are switched off on this device
    Invalid, ///< their configuration cannot work (an unusable server address, say)
    Updating, ///< a part is being updated; a later check may succeed
    Unavailable, ///< any other reason
};

/// The name of a status as log lines show it ("Available", "Invalid", ...).
[[nodiscard]] QString serviceStatusName(ServiceStatus status);

/// A data message from the push service: its topic and its text entries ("message", "title").
struct PushMessage {
    QString topic;
    QHash<QString, QString> data;
};

/// The push-messaging service: a device token, subscriptions to topics named "/topics/" + name,
/// incoming data messages and deep links. All signals come on the main loop. The phone builds
/// have the platform's service behind it; the desktop form is `NtfyPushService`.
class PushMessaging : public QObject {
    Q_OBJECT
public:
    /// The prefix of every topic given to `subscribe` and `unsubscribe`.
    static constexpr const char* kTopicPrefix = "/topics/";

    using QObject::QObject;

    /// Checks (and where it can, fixes) what the services need; the answer comes on the main loop.
    virtual QCoro::Task<ServiceStatus> checkDependencies() = 0;
    /// Starts obtaining a token, or tries again now when an earlier attempt has not got one yet.
    virtual void start() = 0;
    /// Fire-and-forget: the outcome is not reported.
    virtual void subscribe(const QString& topic) = 0;
    virtual void unsubscribe(const QString& topic) = 0;
    /// The token handed out, or empty before one came.
    [[nodiscard]] virtual QString token() const = 0;

Q_SIGNALS:
    void tokenReceived(const QString& token);
    void messageReceived(const lantern::PushMessage& message);
    /// A deep link that opened or reached the app.
    void linkReceived(const QString& url);
};

} // namespace lantern
