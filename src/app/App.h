#pragma once

#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <vector>

class QQmlEngine;

namespace lantern {

class AnalyticsSink;
class Clock;
class DialogPanelScript;
class Device;
class FileStore;
class FirebaseControl;
class HideScript;
class HttpClient;
class ImportantMessageDialogScript;
class LoadingScript;
class MainMenuScript;
class Panel;
class PanelRegistry;
class PanelStackHandler;
class PrefStore;
class RichText;
class SafeAreaScript;
class Scheduler;
class Settings;
class UpdateDialogScript;

/// The platform services the app is built on; the executable passes the real ones, tests pass
/// doubles.
struct Services {
    Clock& clock;
    Scheduler& scheduler;
    HttpClient& http;
    PrefStore& prefs;
    FileStore& files;
    Settings& settings;
    Device& device;
    AnalyticsSink& analyticsSink;
};

/// Holds the services and the app shell's controllers and is where every subsystem is wired in
/// (see Wiring.h). Views reach the shell through the "app" context property and each feature's
/// controllers through the names the feature exposes.
class App : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* panels READ panelsObject CONSTANT)
    Q_PROPERTY(QObject* registry READ registryObject CONSTANT)
    Q_PROPERTY(QObject* mainMenu READ mainMenuObject CONSTANT)
    Q_PROPERTY(QObject* loading READ loadingObject CONSTANT)
    Q_PROPERTY(QObject* infoDialog READ infoDialogObject CONSTANT)
    Q_PROPERTY(QObject* importantDialog READ importantDialogObject CONSTANT)
    Q_PROPERTY(QObject* importantMessage READ importantMessageObject CONSTANT)
    Q_PROPERTY(QObject* updateDialog READ updateDialogObject CONSTANT)
    Q_PROPERTY(QObject* safeArea READ safeAreaObject CONSTANT)
    Q_PROPERTY(QObject* device READ deviceObject CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
public:
    explicit App(Services services, QObject* parent = nullptr);
    ~App() override;

    [[nodiscard]] Clock& clock() const { return m_s.clock; }
    [[nodiscard]] Scheduler& scheduler() const { return m_s.scheduler; }
    [[nodiscard]] HttpClient& http() const { return m_s.http; }
    [[nodiscard]] PrefStore& prefs() const { return m_s.prefs; }
    [[nodiscard]] FileStore& files() const { return m_s.files; }
    [[nodiscard]] Settings& settings() const { return m_s.settings; }
    [[nodiscard]] Device& device() const { return m_s.device; }
    [[nodiscard]] FirebaseControl& analytics() const { return *m_analytics; }
    [[nodiscard]] PanelStackHandler& panels() const { return *m_panels; }
    [[nodiscard]] PanelRegistry& registry() const { return *m_registry; }
    [[nodiscard]] MainMenuScript& mainMenu() const { return *m_mainMenu; }
    [[nodiscard]] LoadingScript& loading() const { return *m_loading; }
    [[nodiscard]] DialogPanelScript& infoDialog() const { return *m_infoDialog; }
    [[nodiscard]] DialogPanelScript& importantDialog() const { return *m_importantDialog; }
    [[nodiscard]] ImportantMessageDialogScript& importantMessage() const { return *m_importantMessage; }
    [[nodiscard]] UpdateDialogScript& updateDialog() const { return *m_updateDialog; }
    [[nodiscard]] HideScript& hideScript() const { return *m_hide; }
    [[nodiscard]] QString version() const;

    /// A panel owned by the app, known to the panel stack.
    Panel* makePanel(const QString& name);
    /// Registers a feature panel: its view, its controller and what opening it does.
    Panel* addPanel(const QString& key, const QString& panelName, const QUrl& view, QObject* controller,
                    std::function<void()> open = {});

    /// Makes a controller reachable from QML under `name`.
    void expose(const QString& name, QObject* object);
    [[nodiscard]] const QVariantMap& exposed() const { return m_exposed; }
    /// A controller another subsystem exposed, by its name and type; none if absent.
    template <class T>
    [[nodiscard]] T* find(const QString& name) const
    {
        return qobject_cast<T*>(m_exposed.value(name).template value<QObject*>());
    }

    /// Steps run once when the main screen starts, in registration order (none relies on another).
    void onMainScreenStart(std::function<void()> step);
    Q_INVOKABLE void mainScreenStarted();
    [[nodiscard]] bool mainScreenHasStarted() const { return m_started; }

    /// Steps run on every QML engine before it loads the views (image providers and the like).
    std::vector<std::function<void(QQmlEngine&)>> engineSetup;

    /// Ties a piece of state to the app's lifetime.
    template <class T>
    T* keep(std::unique_ptr<T> owned)
    {
        T* raw = owned.get();
        m_kept.push_back(std::shared_ptr<void>(std::move(owned)));
        return raw;
    }

private:
    QObject* panelsObject() const;
    QObject* registryObject() const;
    QObject* mainMenuObject() const;
    QObject* loadingObject() const;
    QObject* infoDialogObject() const;
    QObject* importantDialogObject() const;
    QObject* importantMessageObject() const;
    QObject* updateDialogObject() const;
    QObject* safeAreaObject() const;
    QObject* deviceObject() const;

    Services m_s;
    std::unique_ptr<FirebaseControl> m_analytics;
    std::unique_ptr<PanelStackHandler> m_panels;
    std::unique_ptr<PanelRegistry> m_registry;
    std::unique_ptr<LoadingScript> m_loading;
    std::unique_ptr<MainMenuScript> m_mainMenu;
    std::unique_ptr<DialogPanelScript> m_infoDialog;
    std::unique_ptr<DialogPanelScript> m_importantDialog;
    std::unique_ptr<ImportantMessageDialogScript> m_importantMessage;
    std::unique_ptr<UpdateDialogScript> m_updateDialog;
    std::unique_ptr<SafeAreaScript> m_safeArea;
    std::unique_ptr<HideScript> m_hide;
    std::vector<std::unique_ptr<Panel>> m_ownedPanels;
    std::vector<std::function<void()>> m_startSteps;
    std::vector<std::shared_ptr<void>> m_kept;
    QVariantMap m_exposed;
    bool m_started = false;
};

} // namespace lantern
