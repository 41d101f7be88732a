/*
 * Builds the research alarm's objects in the order they need each other: the local notifications,
 * the control that takes them, then the alarm that takes the control. Ownership goes to
 * `core.keep`, so the callbacks registered here can hold plain pointers. The panel gets the alarm
 * as its object, and both the menu entry and the alarm can then open that panel.
 */
#include "services/notifications/ResearchAlarmWiring.h"

#include "app/MainMenuScript.h"
#include "app/Panel.h"
#include "app/PanelRegistry.h"
#include "app/Shell.h"
#include "app/widgets/CoreContext.h"
#include "platform/DesktopLocalNotifications.h"
#include "services/notifications/NotificationControlScript.h"
#include "services/notifications/ResearchAlarmScript.h"

#include <QGuiApplication>
#include <memory>

namespace lantern {

ResearchAlarmWired wireResearchAlarm(const CoreContext& core, NotificationPresenter* presenter)
{
    const Services& s = core.services;
    Shell& shell = core.shell;
    auto& local = core.keep(std::make_unique<DesktopLocalNotifications>(s.prefs, s.clock, s.scheduler, presenter,
        [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }));
    auto* control = &core.keep(std::make_unique<NotificationControlScript>(s.prefs, s.clock, s.device, local));
    auto* alarm = &core.keep(std::make_unique<ResearchAlarmScript>(s.prefs, s.clock, shell.infoDialog(), *control));
    Panel* panel = shell.addPanel(QStringLiteral("research"), QStringLiteral("ResearchAlarmPanel"),
        PanelRegistry::view(QStringLiteral("Lantern.Notifications"), QStringLiteral("ResearchAlarmPanel")), alarm);
    // The alarm cannot take the panel in its constructor, because `addPanel` already needs the
    // alarm.
    alarm->setPanel(panel);
    shell.mainMenu().pveEntries()->add({ QStringLiteral("research"), QStringLiteral("Research Alarm"),
        QStringLiteral("Be told when research storage fills"), {}, [panel] { panel->open(); } });
    // Captures the pointers by value, since the callback runs after this function's locals are
    // gone.
    shell.onMainScreenStart([control, alarm] {
        control->start();
        alarm->loadData();
    });
    return { *alarm };
}

} // namespace lantern
