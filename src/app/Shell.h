#pragma once

#include "app/AppLinkScript.h"
#include "app/ConfirmDialogScript.h"
#include "app/DialogPanelScript.h"
#include "app/ImportantMessageDialogScript.h"
#include "app/LayoutMetrics.h"
#include "app/LoadingScript.h"
#include "app/MainMenuScript.h"
#include "app/PanelRegistry.h"
#include "app/PanelStackHandler.h"
#include "app/SafeAreaScript.h"
#include "app/UpdateDialogScript.h"
#include "data/UpdatePrompts.h"
#include "platform/Device.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QJSEngine;
class QQmlEngine;

namespace lantern {

class HideScript;
class Panel;
struct Services;

/// The app shell: the loading screen, the mode menu, the panel stack and the registry of
/// openable panels, the app's small dialogs and the sibling-app links. Features add their panels
/// and menu entries to it from their wiring. It shows what the update pipeline asks the player.
/// Views reach it as the QML singleton `Shell`.
class Shell : public QObject, public UpdatePrompts {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(lantern::PanelStackHandler* panels READ panelsPointer CONSTANT)
    Q_PROPERTY(lantern::PanelRegistry* registry READ registryPointer CONSTANT)
    Q_PROPERTY(lantern::MainMenuScript* mainMenu READ mainMenuPointer CONSTANT)
    Q_PROPERTY(lantern::LoadingScript* loading READ loadingPointer CONSTANT)
    Q_PROPERTY(lantern::DialogPanelScript* infoDialog READ infoDialogPointer CONSTANT)
    Q_PROPERTY(lantern::DialogPanelScript* importantDialog READ importantDialogPointer CONSTANT)
    Q_PROPERTY(lantern::ImportantMessageDialogScript* importantMessage READ importantMessagePointer CONSTANT)
    Q_PROPERTY(lantern::UpdateDialogScript* updateDialog READ updateDialogPointer CONSTANT)
    Q_PROPERTY(lantern::AppLinkScript* appLinks READ appLinksPointer CONSTANT)
    Q_PROPERTY(lantern::SafeAreaScript* safeArea READ safeAreaPointer CONSTANT)
    Q_PROPERTY(lantern::Device* device READ devicePointer CONSTANT)
    Q_PROPERTY(lantern::LayoutMetrics* metrics READ metricsPointer CONSTANT)
    Q_PROPERTY(lantern::ConfirmDialogScript* confirm READ confirmPointer CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
public:
    /// The stacking order a dialog gets when nothing has opened yet; each opening dialog goes above.
    static constexpr int kFirstDialogOrder = 100;

    explicit Shell(const Services& services, QObject* parent = nullptr);
    ~Shell() override;

    /// The app's shell, for the views.
    static Shell* create(QQmlEngine* engine, QJSEngine* js);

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
    [[nodiscard]] LayoutMetrics& metrics() const { return *m_metrics; }
    [[nodiscard]] ConfirmDialogScript& confirm() const { return *m_confirm; }
    [[nodiscard]] QString version() const;

    /// A panel owned by the shell, known to the panel stack.
    Panel* makePanel(const QString& name);
    /// Registers a feature panel: its view, its controller and what opening it does.
    Panel* addPanel(const QString& key, const QString& panelName, const QUrl& view, QObject* controller,
        std::function<void()> open = {});

    /// Steps run once when the main screen starts, in registration order (none relies on another).
    void onMainScreenStart(std::function<void()> step);
    Q_INVOKABLE void mainScreenStarted();
    [[nodiscard]] bool mainScreenHasStarted() const { return m_started; }

    /// The stacking order of a dialog that is opening: above every dialog opened before it.
    Q_INVOKABLE int raiseDialog() { return ++m_dialogOrder; }

    // What the update pipeline asks the player. The update prompt waits while the important
    // message is open (both come from the first descriptor of a start) and opens once it closes.
    void promptAppUpdate(const QString& version, const QString& latest, const QString& patchNotes) override;
    void showImportantMessage(const ImportantMessage& message) override;
    void setAppLinks(const EmotesAppProperties& emotesApp, const EmotesAppProperties& pixelsApp) override;

private:
    [[nodiscard]] PanelStackHandler* panelsPointer() const { return m_panels.get(); }
    [[nodiscard]] PanelRegistry* registryPointer() const { return m_registry.get(); }
    [[nodiscard]] MainMenuScript* mainMenuPointer() const { return m_mainMenu.get(); }
    [[nodiscard]] LoadingScript* loadingPointer() const { return m_loading.get(); }
    [[nodiscard]] DialogPanelScript* infoDialogPointer() const { return m_infoDialog.get(); }
    [[nodiscard]] DialogPanelScript* importantDialogPointer() const { return m_importantDialog.get(); }
    [[nodiscard]] ImportantMessageDialogScript* importantMessagePointer() const { return m_importantMessage.get(); }
    [[nodiscard]] UpdateDialogScript* updateDialogPointer() const { return m_updateDialog.get(); }
    [[nodiscard]] AppLinkScript* appLinksPointer() const { return m_appLinks.get(); }
    [[nodiscard]] SafeAreaScript* safeAreaPointer() const { return m_safeArea.get(); }
    [[nodiscard]] Device* devicePointer() const { return m_device; }
    [[nodiscard]] LayoutMetrics* metricsPointer() const { return m_metrics.get(); }
    [[nodiscard]] ConfirmDialogScript* confirmPointer() const { return m_confirm.get(); }

    Device* m_device;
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
    std::unique_ptr<LayoutMetrics> m_metrics;
    std::unique_ptr<ConfirmDialogScript> m_confirm;
    std::vector<std::unique_ptr<Panel>> m_ownedPanels;
    std::vector<std::function<void()>> m_startSteps;
    struct PendingUpdate {
        QString version, latest, patchNotes;
    };
    std::optional<PendingUpdate> m_pendingUpdate;
    int m_dialogOrder = kFirstDialogOrder;
    bool m_started = false;
};

} // namespace lantern
