/*
 * Builds the notification panel's script and ties it to the push gateway, the topic data, the
 * panel registry and the menus. Tokens and messages reach the script as the gateway's listener,
 * and topic data through the "topics" callback. The gateway is started last, by the main screen,
 * when its listener is already in place.
 */
#include "services/notifications/NotificationsWiring.h"

#include "app/MainMenuScript.h"
#include "app/MenuModel.h"
#include "app/PanelRegistry.h"
#include "app/Shell.h"
#include "app/widgets/CoreContext.h"
#include "data/DataControlScript.h"
#include "images/SpriteResolver.h"
#include "services/FirebaseControl.h"
#include "services/PushServices.h"
#include "services/notifications/NotificationPanelScript.h"
#include "services/notifications/Records.h"

#include <memory>

namespace lantern {

NotificationsWired wireNotifications(const CoreContext& core, const PushServices& push)
{
    Shell& shell = core.shell;
    const Services& s = core.services;
    const QString uri = QStringLiteral("Lantern.Notifications");
    Panel* offer = shell.makePanel(QStringLiteral("NotifShopDialog-IsDialog"));
    Panel* panel = shell.makePanel(QStringLiteral("NotificationPanel"));
    // The icon lookup is called after this function has returned, so it captures the resolver's
    // address and not `core`.
    const SpriteResolver* sprites = &core.sprites;
    // `keep` takes over ownership; the plain pointer is what the callbacks below capture.
    auto* script = &core.keep(std::make_unique<NotificationPanelScript>(NotificationPanelScript::Deps { s.prefs,
        s.scheduler, s.device, push.push, push.firebase, push.permission, &core.data.updateLog(), offer,
        [sprites](const QString& name) { return sprites->GetSharedIconSource(name); } }));

    FirebaseControl* firebase = &push.firebase;
    firebase->setListener(script);
    MainMenuScript* menu = &shell.mainMenu();
    firebase->setShopOpener([menu] { menu->ItemShopDeepLink(); });
    // The gateway outlives the panel: when the panel goes, so do the handlers that reach it.
    QObject::connect(script, &QObject::destroyed, firebase, [firebase] {
        // Only the gateway is touched, as the script is already being torn down when `destroyed`
        // is emitted. Having the gateway as context object drops this connection if the gateway
        // goes first.
        firebase->removeHandlers();
        firebase->setListener(nullptr);
    });
    core.data.onSingle<NotificationTopics>(
        QStringLiteral("topics"), [script](const NotificationTopics& topics) { script->SetTopicsData(topics); });

    shell.registry().add({ QStringLiteral("notifications"),
        PanelRegistry::view(uri, QStringLiteral("NotificationPanel")), panel, script, [panel] { panel->open(); } });
    // Both registry entries share one script, so the dialog's answers act on the same subscription
    // state as the panel.
    shell.registry().add({ QStringLiteral("notifshop"), PanelRegistry::view(uri, QStringLiteral("NotifShopDialog")),
        offer, script, [offer] { offer->open(); } });
    const MenuModel::Entry entry { QStringLiteral("notifications"), QStringLiteral("Notifications"),
        QStringLiteral("Push alerts by topic"), {}, [panel] { panel->open(); } };
    menu->pveEntries()->add(entry);
    menu->pvpEntries()->add(entry);
    shell.onMainScreenStart([firebase] { firebase->InitFB(); });
    return { *script };
}

} // namespace lantern
