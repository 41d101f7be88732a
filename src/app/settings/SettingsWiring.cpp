/*
 * Builds the window control, the panel and the settings script, then hooks the script into the
 * panel registry, both mode menus and the main screen's start. The order matters: the script takes
 * the window and panel, and the later callbacks hold its address.
 */
#include "app/settings/SettingsWiring.h"

#include "app/MainMenuScript.h"
#include "app/PanelRegistry.h"
#include "app/Shell.h"
#include "app/settings/SettingsScript.h"
#include "app/widgets/CoreContext.h"
#include "platform/Scheduler.h"
#include "platform/WindowControl.h"

#include <memory>

namespace lantern {

void wireSettings(const CoreContext& core)
{
    Scheduler* scheduler = &core.services.scheduler;
    // Frame pacing reaches only a QtScheduler; with another kind of scheduler the requested rate
    // is dropped.
    auto& window = core.keep(std::make_unique<DesktopWindowControl>([scheduler](int fps) {
        if (auto* frames = qobject_cast<QtScheduler*>(scheduler)) {
            frames->startFrames(fps);
        }
    }));
    Shell& shell = core.shell;
    Panel* panel = shell.makePanel(QStringLiteral("SettingsPanel"));
    // The lambdas below copy this raw pointer, so the kept script must outlive the registry, menu
    // and start callbacks.
    auto* settings = &core.keep(std::make_unique<SettingsScript>(core.services.prefs, window, panel));
    shell.registry().add({ QStringLiteral("settings"),
        PanelRegistry::view(QStringLiteral("Lantern.Settings"), QStringLiteral("SettingsPanel")), panel, settings,
        [settings] { settings->refreshAndShow(); } });
    const MenuModel::Entry entry { QStringLiteral("settings"), QStringLiteral("Settings"),
        QStringLiteral("Screen and start-up options"), {}, [settings] { settings->refreshAndShow(); } };
    shell.mainMenu().pveEntries()->add(entry);
    shell.mainMenu().pvpEntries()->add(entry);
    shell.onMainScreenStart([settings] { settings->start(); });
}

} // namespace lantern
