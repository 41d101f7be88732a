/*
 * Builds the shell's controllers and dialogs from the given services and hands them out to views
 * and other subsystems. The constructor creates the panel stack first, then the dialogs on panels
 * made by makePanel, and marks analytics ready last. Features then register panels, expose
 * controllers and queue start steps, which mainScreenStarted runs a single time. Exposed objects
 * are held as plain pointers, so their owners must keep them alive, for instance through keep().
 */
#include "app/App.h"

#include "app/DialogPanelScript.h"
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
#include "platform/Settings.h"
#include "services/FirebaseControl.h"

namespace lantern {

App::App(Services services, QObject* parent)
    : QObject(parent)
    , m_s(services)
    , m_analytics(std::make_unique<FirebaseControl>(&services.analyticsSink))
    , m_panels(std::make_unique<PanelStackHandler>(&services.device))
    , m_registry(std::make_unique<PanelRegistry>())
    , m_loading(std::make_unique<LoadingScript>(services.scheduler))
    , m_safeArea(std::make_unique<SafeAreaScript>())
    , m_hide(std::make_unique<HideScript>())
{
    // These controllers are built in the body rather than the initialiser list because makePanel
    // appends to m_ownedPanels, which is declared after them and so does not exist until every
    // member initialiser has run.
    m_mainMenu = std::make_unique<MainMenuScript>(m_s.prefs, *m_analytics, m_s.scheduler, m_s.device, m_s.settings,
                                                  makePanel(QStringLiteral("WelcomeDialog-IsDialog")));
    m_infoDialog = std::make_unique<DialogPanelScript>(makePanel(QStringLiteral("InfoDialog-IsDialog")));
    m_importantDialog = std::make_unique<DialogPanelScript>(makePanel(QStringLiteral("ImportantDialog-IsDialog")));
    m_importantMessage = std::make_unique<ImportantMessageDialogScript>(
        m_s.prefs, m_s.device, Settings::appVersion(), makePanel(QStringLiteral("ImportantMessage-IsDialog")));
    m_updateDialog = std::make_unique<UpdateDialogScript>(m_s.prefs, *m_analytics, m_s.device, m_s.settings,
                                                          makePanel(QStringLiteral("UpdateDialog-IsDialog")));
    // The desktop analytics sink is ready as soon as it exists.
    m_analytics->setReady(true);
}

// Defaulted here rather than in the header because the unique_ptr members point to types that are
// complete only after the includes above.
App::~App() = default;

QString App::version() const
{
    return Settings::appVersion();
}

// The returned pointer stays valid as more panels are added: a growing vector moves its
// unique_ptrs, not the panels they own. The app keeps ownership, so callers must not delete it.
Panel* App::makePanel(const QString& name)
{
    m_ownedPanels.push_back(std::make_unique<Panel>(name, m_panels.get()));
    return m_ownedPanels.back().get();
}

Panel* App::addPanel(const QString& key, const QString& panelName, const QUrl& view, QObject* controller,
                     std::function<void()> open)
{
    Panel* panel = makePanel(panelName);
    m_registry->add({key, view, panel, controller, std::move(open)});
    return panel;
}

// Stored as a QObject pointer, which is the type find() takes out of the variant before casting
// it. Exposing a second object under the same name replaces the first.
void App::expose(const QString& name, QObject* object)
{
    m_exposed.insert(name, QVariant::fromValue(object));
}

void App::onMainScreenStart(std::function<void()> step)
{
    m_startSteps.push_back(std::move(step));
}

void App::mainScreenStarted()
{
    // Later calls do nothing. The flag is set before the steps run, so a step that leads back here
    // cannot start the sequence again. A step must not register another one, since growing the
    // vector would invalidate the loop's iterators.
    if (m_started) {
        return;
    }
    m_started = true;
    for (const auto& step : m_startSteps) {
        step();
    }
}

QObject* App::panelsObject() const { return m_panels.get(); }
QObject* App::registryObject() const { return m_registry.get(); }
QObject* App::mainMenuObject() const { return m_mainMenu.get(); }
QObject* App::loadingObject() const { return m_loading.get(); }
QObject* App::infoDialogObject() const { return m_infoDialog.get(); }
QObject* App::importantDialogObject() const { return m_importantDialog.get(); }
QObject* App::importantMessageObject() const { return m_importantMessage.get(); }
QObject* App::updateDialogObject() const { return m_updateDialog.get(); }
QObject* App::safeAreaObject() const { return m_safeArea.get(); }
QObject* App::deviceObject() const { return &m_s.device; }

} // namespace lantern
