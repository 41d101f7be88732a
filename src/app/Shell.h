#pragma once

#include "data/UpdatePrompts.h"

#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <vector>

namespace lantern {

class AppLinkScript;
class DialogPanelScript;
class HideScript;
class ImportantMessageDialogScript;
class LoadingScript;
class MainMenuScript;
class Panel;
class PanelRegistry;
class PanelStackHandler;
class SafeAreaScript;
class UpdateDialogScript;
struct Services;

/// The app shell: the loading screen, the mode menu, the panel stack and the registry of
/// openable panels, the app's small dialogs and the sibling-app links. Features add their panels
/// and menu entries to it from their wiring. It shows what the update pipeline asks the player.
class Shell : public QObject, public UpdatePrompts {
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
    explicit Shell(const Services& services, QObject* parent = nullptr);
    ~Shell() override;

    [[nodiscard]] PanelStackHandler& panels() const { return *m_panels; }
    [[nodiscard]] PanelRegistry& registry() const { return *m_registry; }
    [[nodiscard]] MainMenuScript& mainMenu() const { return *m_mainMenu; }
    [[nodiscard]] LoadingScript& loading() const { return *m_loading; }
    [[nodiscard]] DialogPanelScript& infoDialog() const { return *m_infoDialog; }
    [[nodiscard]] DialogPanelScript& importantDialog() const { return *m_importantDialog; }
    [[nodiscard]] ImportantMessageDialogScript& importantMessage() const { return *m_importantMessage; }
    [[nodiscard]] UpdateDialogScript& updateDialog() const { return *m_updateDialog; }
    [[nodiscard]] AppLinkScript& appLinks() const { return *m_appLinks; }
    [[nodiscard]] HideScript& hideScript() const { return *m_hide; }
    [[nodiscard]] QString version() const;

    /// A panel owned by the shell, known to the panel stack.
    Panel* makePanel(const QString& name);
    /// Registers a feature panel: its view, its controller and what opening it does.
    Panel* addPanel(const QString& key, const QString& panelName, const QUrl& view, QObject* controller,
        std::function<void()> open = {});

    /// Makes a controller reachable from QML under `name`.
    void expose(const QString& name, QObject* object);
    [[nodiscard]] const QVariantMap& exposed() const { return m_exposed; }

    /// Steps run once when the main screen starts, in registration order (none relies on another).
    void onMainScreenStart(std::function<void()> step);
    Q_INVOKABLE void mainScreenStarted();
    [[nodiscard]] bool mainScreenHasStarted() const { return m_started; }

    // What the update pipeline asks the player.
    void promptAppUpdate(const QString& version, const QString& latest, const QString& patchNotes) override;
    void showImportantMessage(const ImportantMessage& message) override;
    void setAppLinks(const EmotesAppProperties& emotesApp, const EmotesAppProperties& pixelsApp) override;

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

    QObject* m_device;
    std::unique_ptr<PanelStackHandler> m_panels;
    std::unique_ptr<PanelRegistry> m_registry;
    std::unique_ptr<LoadingScript> m_loading;
    std::unique_ptr<MainMenuScript> m_mainMenu;
    std::unique_ptr<DialogPanelScript> m_infoDialog;
    std::unique_ptr<DialogPanelScript> m_importantDialog;
    std::unique_ptr<ImportantMessageDialogScript> m_importantMessage;
    std::unique_ptr<UpdateDialogScript> m_updateDialog;
    std::unique_ptr<AppLinkScript> m_appLinks;
    std::unique_ptr<SafeAreaScript> m_safeArea;
    std::unique_ptr<HideScript> m_hide;
    std::vector<std::unique_ptr<Panel>> m_ownedPanels;
    std::vector<std::function<void()>> m_startSteps;
    QVariantMap m_exposed;
    bool m_started = false;
};

} // namespace lantern
