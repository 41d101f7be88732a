/*
 * Holds a bounded log of subscription actions and judges the push token by its length. The panel
 * passes a token in with `setToken`, which signals nothing, then calls `updateInfo`, whose
 * `infoChanged` covers token, text and test topic together.
 */
#include "services/notifications/NotificationDebugScript.h"

namespace lantern {

NotificationDebugScript::NotificationDebugScript(
    NotificationPanelScript& panel, const PrefStore& prefs, SharedIconLookup icons, QObject* parent)
    : QObject(parent)
    , m_panel(panel)
    , m_prefs(prefs)
    , m_icons(std::move(icons))
{
}

NotificationDebugScript::~NotificationDebugScript() = default;

void NotificationDebugScript::log(const QString& entry)
{
    if (m_entries.size() >= kMaxEntries) {
        m_entries.removeFirst();
    }
    m_entries.append(entry);
    Q_EMIT logChanged();
}

QString NotificationDebugScript::logText() const
{
    QString text;
    for (const QString& entry : m_entries) {
        text += entry + QLatin1Char('\n');
    }
    return text;
}

void NotificationDebugScript::updateInfo()
{
    if (m_token.size() < 3) {
        m_infoText = QString::fromLatin1(kNoToken);
    } else {
        m_infoText = QString::fromLatin1(kTokenValid);
        // Made once and then kept: a later token, even one under 3 characters, leaves the row in
        // place.
        if (!m_testTopic) {
            m_testTopic = std::make_unique<TopicPrefabScript>(m_panel, m_prefs, m_icons);
        }
    }
    Q_EMIT infoChanged();
}

} // namespace lantern
