/*
 * Declares the push topics in the data store, under the name the wiring listens on.
 */
#include "services/notifications/NotificationsDataSets.h"

#include "data/DataControlScript.h"
#include "services/notifications/Records.h"

namespace lantern {

void NotificationsDataSets::declare(DataControlScript& store)
{
    store.declareSingle<NotificationTopics>(QStringLiteral("topics"));
}

} // namespace lantern
