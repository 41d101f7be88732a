#pragma once

namespace lantern {

class NotificationPanelScript;
struct CoreContext;
struct PushServices;

/// What the notifications offer the features wired after them (the item shop's bell and offer).
struct NotificationsWired {
    NotificationPanelScript& panel;
};

/// Wires the notifications panel "notifications" (both menus) and its item-shop offer dialog
/// "notifshop": the panel listens to the gateway, receives the "topics" set at every load, and
/// the gateway's start-up runs when the main screen starts. The item-shop deep link opens the
/// shop through the mode menu.
NotificationsWired wireNotifications(const CoreContext& core, const PushServices& push);

} // namespace lantern
