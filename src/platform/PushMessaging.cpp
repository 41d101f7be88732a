/*
 * Maps each status to a fixed text that does not depend on the language.
 */
#include "platform/PushMessaging.h"

namespace lantern {

QString serviceStatusName(ServiceStatus status)
{
    switch (status) {
    case ServiceStatus::Available:
        return QStringLiteral("Available");
    case ServiceStatus::Missing:
        return QStringLiteral("Missing");
    case ServiceStatus::Disabled:
        return QStringLiteral("Disabled");
    case ServiceStatus::Invalid:
        return QStringLiteral("Invalid");
    case ServiceStatus::Updating:
        return QStringLiteral("Updating");
    case ServiceStatus::Unavailable:
        // Leaves the switch for the shared return below, which also answers for a value outside
        // the enumeration.
        break;
    }
    return QStringLiteral("Unavailable");
}

} // namespace lantern
