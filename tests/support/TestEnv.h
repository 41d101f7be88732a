#pragma once

#include "app/Shell.h"
#include "platform/AnalyticsSink.h"
#include "platform/Device.h"
#include "platform/FileStore.h"
#include "platform/Log.h"
#include "platform/NotificationPermission.h"
#include "platform/PrefStore.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "root/App.h"
#include "services/FirebaseControl.h"
#include "support/ScriptedHttp.h"
#include "support/ScriptedPush.h"
#include "support/VirtualTime.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace lantern::test {

/// Records what the app asked of the phone.
class RecordingDevice final : public Device {
    Q_OBJECT
public:
    Platform platformValue = Platform::Desktop;
    QString os = QStringLiteral("Desktop test OS");
    QStringList openedUrls;
    QStringList toasts;
    QList<int> toastDurations;
    struct Shared {
        QString text, url, subject;
    };
    QList<Shared> shares;
    int reviews = 0;
    int leaves = 0;
    QStringList mails;

    void openUrl(const QString& url) override { openedUrls << url; }
    void share(const QString& text, const QString& url, const QString& subject) override
    {
        shares.append({ text, url, subject });
    }
    void toast(const QString& message, int durationMs = kToastMs) override
    {
        toasts << message;
        toastDurations << durationMs;
        Q_EMIT toastRequested(message, durationMs);
    }
    void requestReview() override { ++reviews; }
    void composeMail(const QString& address, const QString& subject) override
    {
        mails << address + QLatin1Char('|') + subject;
    }
    [[nodiscard]] QString osDescription() const override { return os; }
    [[nodiscard]] Platform platform() const override { return platformValue; }
    void leaveApp() override { ++leaves; }
};

/// Records analytics events.
class RecordingAnalytics final : public AnalyticsSink {
public:
    struct Event {
        QString event, param;
        QVariant value;
    };
    QList<Event> events;
    void logEvent(const QString& event, const QString& param, const QVariant& value) override
    {
        events.append({ event, param, value });
    }
    [[nodiscard]] int count(const QString& event) const;
};

/// Captures developer-log lines for the duration of a test and keeps stderr quiet.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    [[nodiscard]] const QList<Log::Line>& lines() const { return m_lines; }
    [[nodiscard]] QStringList texts() const;
    /// True when some line's text equals `text` exactly.
    [[nodiscard]] bool has(const QString& text) const;
    /// True when some line's text contains `part`.
    [[nodiscard]] bool contains(const QString& part) const;
    [[nodiscard]] int countOf(const QString& text) const;
    void clear() { m_lines.clear(); }

private:
    int m_id;
    QList<Log::Line> m_lines;
};

/// The fixture every test builds on: virtual time, scripted HTTP, a fresh private directory, a
/// fresh preference store, recorded device and analytics, and captured logs.
class LanternTest : public ::testing::Test {
protected:
    LanternTest();
    ~LanternTest() override;

    [[nodiscard]] Services services();
    /// The fixture's gateway, push double and permission, for an `App`.
    [[nodiscard]] PushServices pushServices() { return { firebase, push, permission }; }
    /// A fresh app on this fixture's services (not wired: `wireAll(*app)` or `wireCore(*app)`).
    App& makeApp();
    /// Reads a test fixture under tests/data.
    [[nodiscard]] static QByteArray fixture(const QString& name);
    /// The tick stamp after `marker` ("?t=") in `url`, or -1 when it has none.
    [[nodiscard]] static qint64 stampOf(const QString& url, const QString& marker = QStringLiteral("?t="));

    LogCapture log;
    QTemporaryDir dir;
    VirtualTime time;
    ScriptedHttp http;
    std::unique_ptr<PrefStore> prefs;
    std::unique_ptr<FileStore> files;
    Settings settings;
    RecordingDevice device;
    RecordingAnalytics analytics;
    /// The push service behind the app's gateway; the test sends tokens and messages.
    ScriptedPush push;
    DesktopNotificationPermission permission;
    /// The analytics and push gateway over `analytics` and `push`, ready for analytics at once.
    FirebaseControl firebase { &analytics, &push, {} };
    std::unique_ptr<App> app;
};

} // namespace lantern::test
