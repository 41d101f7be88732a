#pragma once

#include "platform/Json.h"

#include <QString>
#include <vector>

namespace lantern {

/// A store address of an app on one platform ("ios" or "android").
struct AppLink {
    QString platform;
    QString link;
};
LANTERN_JSON(AppLink, platform, link)

/// One of the maker's apps. `icon` names its picture and is also its key; `color` is six hex
/// digits without "#"; `contexts` are the games or topics it belongs to ("game" for game apps).
struct SocialApp {
    QString icon;
    QString name;
    QString color;
    QString description;
    bool highlighted = false;
    std::vector<QString> contexts;
    std::vector<AppLink> links;
};
LANTERN_JSON(SocialApp, icon, name, color, description, highlighted, contexts, links)

/// One of the maker's contacts: `link` is an address, or "email" for the support mail.
struct SocialContact {
    QString icon;
    QString link;
};
LANTERN_JSON(SocialContact, icon, link)

/// The apps-and-contacts list, shipped as "Data/qorvudev" and refreshed from the second server.
struct SocialData {
    qint32 version = 0;
    std::vector<SocialApp> apps;
    std::vector<SocialContact> contacts;
};
LANTERN_JSON(SocialData, version, apps, contacts)

} // namespace lantern
