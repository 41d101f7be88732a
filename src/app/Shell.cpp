/*
 * Builds the shell's scripts and dialogs, and owns them together with their panels. Each panel is
 * made through makePanel, which ties it to the one panel stack; addPanel also enters it in the
 * registry. Wiring code queues start steps, which mainScreenStarted later runs once. An update
 * prompt that arrives while the important message is open is held in m_pendingUpdate until that
 * panel closes.
 */
#include "app/Shell.h"

#include "app/AppLinkScript.h"
#include "app/DialogPanelScript.h"
#include "app/DisplayFont.h"
#include "app/HideScript.h"
#include "app/ImportantMessageDialogScript.h"
#include "app/LoadingScript.h"
#include "app/MainMenuScript.h"
#include "app/Panel.h"
#include "app/PanelRegistry.h"
#include "app/PanelStackHandler.h"
#include "app/SafeAreaScript.h"
#include "app/UpdateDialogScript.h"
#include "platform/Device.h"
#include "platform/QmlInstances.h"
#include "platform/Services.h"
#include "platform/Settings.h"

namespace lantern {

namespace {

    // The bundled face is added to the application's fonts once, however many apps a process makes.
    const QString& displayFamily()
    {
        static const QString family = DisplayFont::load();
        return family;
    }

} // namespace

Shell::Shell(const Services& services, QObject* parent)
    : QObject(parent)
    , m_device(&services.device)
    , m_panels(std::make_unique<PanelStackHandler>(&services.device))
    , m_registry(std::make_unique<PanelRegistry>())
    , m_loading(std::make_unique<LoadingScript>(services.scheduler))
    , m_appLinks(
          std::make_unique<AppLinkScript>(services.prefs, services.device, services.settings, services.analytics))
    , m_safeArea(std::make_unique<SafeAreaScript>())
    , m_hide(std::make_unique<HideScript>())
    , m_metrics(std::make_unique<LayoutMetrics>(
          LayoutMetrics::parseFontScale(services.settings.get(QStringLiteral("fontScale"))), displayFamily()))
{
    // The scripts that need a panel are made here and not in the initialiser list: makePanel
    // appends to m_ownedPanels, which is declared after them and so would not be constructed yet.
    m_mainMenu = std::make_unique<MainMenuScript>(services.prefs, services.analytics, services.scheduler,
        services.device, services.settings, makePanel(QStringLiteral("WelcomeDialog-IsDialog")));
    m_infoDialog = std::make_unique<DialogPanelScript>(makePanel(QStringLiteral("InfoDialog-IsDialog")));
    m_importantDialog = std::make_unique<DialogPanelScript>(makePanel(QStringLiteral("ImportantDialog-IsDialog")));
    m_importantMessage = std::make_unique<ImportantMessageDialogScript>(services.prefs, services.device,
        Settings::appVersion(), makePanel(QStringLiteral("ImportantMessage-IsDialog")));
    m_confirm = std::make_unique<ConfirmDialogScript>(makePanel(QStringLiteral("ConfirmDialog-IsDialog")));
    m_updateDialog = std::make_unique<UpdateDialogScript>(services.prefs, services.analytics, services.device,
        services.settings, makePanel(QStringLiteral("UpdateDialog-IsDialog")));
    connect(m_importantMessage->panel(), &Panel::closed, this, [this] {
        if (m_pendingUpdate) {
            // Emptied before the dialog opens, so a held prompt is shown once and later closings
            // of the message find nothing.
            const PendingUpdate update = *std::exchange(m_pendingUpdate, std::nullopt);
            m_updateDialog->ShowDialog(update.version, update.latest, update.patchNotes);
        }
    });
}

// Defined here because the unique_ptr members need complete types to delete, and the header only
// forward-declares HideScript and Panel.
Shell::~Shell() = default;

Shell* Shell::create(QQmlEngine* engine, QJSEngine*)
{
    return QmlInstances::lookup<Shell>(engine);
}

QString Shell::version() const
{
    return Settings::appVersion();
}

Panel* Shell::makePanel(const QString& name)
{
    // Growing the vector moves the unique_ptrs, not the panels, so pointers handed out earlier
    // stay valid while the shell lives.
    m_ownedPanels.push_back(std::make_unique<Panel>(name, m_panels.get()));
    return m_ownedPanels.back().get();
}

Panel* Shell::addPanel(
    const QString& key, const QString& panelName, const QUrl& view, QObject* controller, std::function<void()> open)
{
    Panel* panel = makePanel(panelName);
    // The registry gets the raw panel pointer; ownership stays with m_ownedPanels.
    m_registry->add({ key, view, panel, controller, std::move(open) });
    return panel;
}

void Shell::onMainScreenStart(std::function<void()> step)
{
    // Steps have to be added before the main screen starts, since mainScreenStarted does not go
    // through the list a second time.
    m_startSteps.push_back(std::move(step));
}

void Shell::mainScreenStarted()
{
    if (m_started) {
        return;
    }
    // Set before the loop, so a step that leads back here returns at once and does not run the
    // steps again. A step must not register another one, because growing the vector would
    // invalidate this loop.
    m_started = true;
    for (const auto& step : m_startSteps) {
        step();
    }
}

void Shell::promptAppUpdate(const QString& version, const QString& latest, const QString& patchNotes)
{
    if (m_importantMessage->panel()->forward()) {
        // Holds one prompt: a second call while the message is open replaces the first. The wait
        // applies only if the message was opened before this call.
        m_pendingUpdate = PendingUpdate { version, latest, patchNotes };
        return;
    }
    m_updateDialog->ShowDialog(version, latest, patchNotes);
}

void Shell::showImportantMessage(const ImportantMessage& message)
{
    m_importantMessage->showIfNeeded(message);
}

void Shell::setAppLinks(const EmotesAppProperties& emotesApp, const EmotesAppProperties& pixelsApp)
{
    m_appLinks->ReadPropertiesEmotes(emotesApp);
    m_appLinks->ReadPropertiesPixels(pixelsApp);
}

} // namespace lantern
