#pragma once

#include "app/Lifetime.h"
#include "platform/QmlInstances.h"
#include "platform/Services.h"

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class QQmlEngine;

namespace lantern {

class Shell;

/// The composition root's object graph: the platform services it was given, the shell, and
/// everything the wiring made, kept until the app ends and destroyed in reverse order of
/// creation. `wireAll` (Wiring.h) fills it; `loadUi` (Ui.h) shows it.
class App : public QObject {
    Q_OBJECT
public:
    explicit App(Services services, QObject* parent = nullptr);
    ~App() override;

    [[nodiscard]] const Services& services() const { return m_services; }
    [[nodiscard]] Shell& shell() const { return *m_shell; }
    [[nodiscard]] Lifetime& lifetime() { return m_lifetime; }
    /// The long-lived services the views reach as QML singletons.
    [[nodiscard]] QmlInstances& qml() { return m_qml; }

    /// Steps run on every QML engine before it loads the views (image providers and the like).
    std::vector<std::function<void(QQmlEngine&)>> engineSetup;

private:
    Services m_services;
    QmlInstances m_qml;
    std::unique_ptr<Shell> m_shell;
    // Declared after the shell: what the wiring made goes first.
    Lifetime m_lifetime;
};

} // namespace lantern
