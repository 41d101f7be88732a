#pragma once

#include "platform/Json.h"

#include <QString>
#include <vector>

namespace lantern {

/// A push topic (its name on the push service, without prefix), its caption and shared icon.
struct TopicDescriptor {
    QString topic;
    QString title;
    QString icon;
};
LANTERN_JSON(TopicDescriptor, topic, title, icon)

/// The push topics offered by the notification panel, by section.
struct NotificationTopics {
    std::vector<TopicDescriptor> llamaTopics;
    std::vector<TopicDescriptor> lowAlertTopics;
    std::vector<TopicDescriptor> highAlertTopics;
    std::vector<TopicDescriptor> stormTopics;
    std::vector<TopicDescriptor> groupTopics;
};
LANTERN_JSON(NotificationTopics, llamaTopics, lowAlertTopics, highAlertTopics, stormTopics, groupTopics)

} // namespace lantern
