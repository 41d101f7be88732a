#pragma once

namespace lantern {

class DataControlScript;

/// The data set that carries the push topics: "topics", one `NotificationTopics` record.
class NotificationsDataSets {
public:
    static void declare(DataControlScript& store);
};

} // namespace lantern
