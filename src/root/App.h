#pragma once

#include "app/Lifetime.h"
#include "platform/QmlInstances.h"
#include "platform/Services.h"
#include "services/PushServices.h"

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class QQmlEngine;

namespace lantern {

class NotificationPresenter;
class Shell;

/// The composition root's object graph: the platform services it was given, the shell, and
/// everything the wiring made, kept until the app ends and destroyed in reverse order of
/// creation. `wireAll` (Wiring.h) fills it; `loadUi` (Ui.h) shows it.
class App : public QObject {
    Q_OBJECT
public:
    App(Services services, PushServices push, QObject* parent = nullptr);
    ~App() override;

    [[nodiscard]] const Services& services() const { return m_services; }
    /// The push and analytics gateway (the same object as `services().analytics`) and its seams.
    [[nodiscard]] const PushServices& push() const { return m_push; }
    [[nodiscard]] Shell& shell() const { return *m_shell; }
    [[nodiscard]] Lifetime& lifetime() { return m_lifetime; }
    /// The long-lived services the views reach as QML singletons.
    [[nodiscard]] QmlInstances& qml() { return m_qml; }

    /// Steps run on every QML engine before it loads the views (image providers and the like).
    std::vector<std::function<void(QQmlEngine&)>> engineSetup;

    /// The desktop's notification service, when the composition root found one to show through
    /// (not owned); set before `wireAll`. Without it, alarms reach only the running app.
    void setNotificationPresenter(NotificationPresenter* presenter) { m_notificationPresenter = presenter; }
    [[nodiscard]] NotificationPresenter* notificationPresenter() const { return m_notificationPresenter; }

private:
    Services m_services;
    NotificationPresenter* m_notificationPresenter = nullptr;
    PushServices m_push;
    QmlInstances m_qml;
    std::unique_ptr<Shell> m_shell;
    // Declared after the shell: what the wiring made goes first.
    Lifetime m_lifetime;
};

} // namespace lantern
