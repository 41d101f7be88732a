/*
 * Holds one topic's switch: the constructors read its stored state, and `setOn` passes a real
 * change on to the panel. The panel is held by reference, so it must outlive the row.
 */
#include "services/notifications/TopicPrefabScript.h"

#include "platform/PrefStore.h"
#include "services/notifications/NotificationPanelScript.h"

namespace lantern {

// An empty `icons` function is allowed and leaves the icon text empty.
TopicPrefabScript::TopicPrefabScript(const TopicDescriptor& topic, NotificationPanelScript& panel,
    const PrefStore& prefs, const SharedIconLookup& icons, QObject* parent)
    : QObject(parent)
    , m_panel(panel)
    , m_topic(topic)
    , m_icon(icons ? icons(topic.icon) : QString())
    , m_on(prefs.isFlagSet(NotificationPanelScript::subKey(topic.topic)))
{
}

TopicPrefabScript::TopicPrefabScript(
    NotificationPanelScript& panel, const PrefStore& prefs, const SharedIconLookup& icons, QObject* parent)
    : TopicPrefabScript(TopicDescriptor { QString::fromLatin1(kTestTopic), QString::fromLatin1(kTestTitle),
                            QString::fromLatin1(kTestIcon) },
        panel, prefs, icons, parent)
{
}

void TopicPrefabScript::setOn(bool on)
{
    // Setting the current value again neither signals nor subscribes a second time.
    if (on == m_on) {
        return;
    }
    m_on = on;
    Q_EMIT onChanged();
    m_panel.subscribe(on, m_topic.topic);
}

} // namespace lantern
