#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

namespace lantern {

class Clock;
class Device;
class PrefStore;
class Settings;

/// The store's review prompt, with what the platform remembers about it: whether the user has
/// turned rating requests off, and when a review was last asked for.
class StoreReview : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// Asks for a review; false when the platform has disabled rating requests.
    virtual bool requestReview() = 0;
    [[nodiscard]] virtual bool requestsDisabled() const = 0;
    /// When a review was last asked for.
    [[nodiscard]] virtual QDateTime lastRequest() const = 0;
};

/// The desktop form: a short question inside the app, and on "yes" the store page in the system
/// browser. It keeps the time of its last request in the preference store; an install that was
/// never asked counts from its first start.
class DesktopStoreReview final : public StoreReview {
    Q_OBJECT
    Q_PROPERTY(bool questionOpen READ questionOpen NOTIFY questionOpenChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString acceptText READ acceptText CONSTANT)
    Q_PROPERTY(QString declineText READ declineText CONSTANT)
public:
    static constexpr const char* kLastRequestKey = "RATE_LAST_REQUEST";

    DesktopStoreReview(
        PrefStore& prefs, Clock& clock, Device& device, const Settings& settings, QObject* parent = nullptr);

    bool requestReview() override;
    [[nodiscard]] bool requestsDisabled() const override { return false; }
    [[nodiscard]] QDateTime lastRequest() const override;

    [[nodiscard]] bool questionOpen() const { return m_questionOpen; }
    [[nodiscard]] static QString title() { return QStringLiteral("Enjoying Skarveld Lantern?"); }
    [[nodiscard]] static QString message()
    {
        return QStringLiteral("A rating in the store helps the App grow and get even better. Open the store page now?");
    }
    [[nodiscard]] static QString acceptText() { return QStringLiteral("Rate"); }
    [[nodiscard]] static QString declineText() { return QStringLiteral("Not now"); }

    /// Opens the store page and closes the question.
    Q_INVOKABLE void accept();
    /// Closes the question.
    Q_INVOKABLE void decline();

Q_SIGNALS:
    void questionOpenChanged();

private:
    void setQuestionOpen(bool open);

    PrefStore& m_prefs;
    Clock& m_clock;
    Device& m_device;
    const Settings& m_settings;
    bool m_questionOpen = false;
};

} // namespace lantern
