#pragma once

namespace lantern {

class FirebaseControl;
class NotificationPermission;
class PushMessaging;

/// The push and analytics gateway and the platform pieces behind it. The composition root builds
/// each once (the gateway is also the app's analytics seam in `Services`) and hands them to the
/// notifications wiring; nothing else holds the concrete gateway.
struct PushServices {
    FirebaseControl& firebase;
    PushMessaging& push;
    NotificationPermission& permission;
};

} // namespace lantern
