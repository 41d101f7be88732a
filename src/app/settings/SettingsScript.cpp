#include "app/settings/SettingsScript.h"

#include "app/Panel.h"
#include "platform/PrefStore.h"
#include "platform/WindowControl.h"

namespace lantern {

SettingsScript::SettingsScript(PrefStore& prefs, WindowControl& window, Panel* tweener, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_window(window)
    , m_tweener(tweener)
{
}

void SettingsScript::start()
{
    m_window.setFramePacing(kTargetFrameRate);
    updateOrientSettings();
    updateFSSettings();
    refreshUI();
}

void SettingsScript::refreshAndShow()
{
    refreshUI();
    if (m_tweener) {
        m_tweener->open();
    }
}

bool SettingsScript::isSettingEnabled(const QString& key) const
{
    return m_prefs.isFlagSet(key, 1);
}

void SettingsScript::setSettingsEnabled(const QString& key, bool value)
{
    m_prefs.setInt(key, value ? 1 : 0);
}

void SettingsScript::orientationToggled(bool value)
{
    setSettingsEnabled(QString::fromLatin1(orientKey), value);
    updateOrientSettings();
    refreshUI();
}

void SettingsScript::fsToggled(bool value)
{
    setSettingsEnabled(QString::fromLatin1(fsKey), value);
    updateFSSettings();
    refreshUI();
}

void SettingsScript::newsToggled(bool value)
{
    setSettingsEnabled(QString::fromLatin1(newsKey), value);
    refreshUI();
}

void SettingsScript::updateOrientSettings()
{
    if (isSettingEnabled(QString::fromLatin1(orientKey))) {
        m_window.setLandscapeAllowed(false);
        // Turned to the left the screen goes back to portrait; turned to the right it stays until
        // the device turns, and may not turn to landscape again.
        if (m_window.orientation() == WindowControl::Orientation::LandscapeLeft) {
            m_window.turnToPortrait();
        }
    } else {
        m_window.setLandscapeAllowed(true);
    }
}

void SettingsScript::updateFSSettings()
{
    m_window.setFullScreen(isSettingEnabled(QString::fromLatin1(fsKey)));
}

void SettingsScript::refreshUI()
{
    m_orientLocked = isSettingEnabled(QString::fromLatin1(orientKey));
    m_fullScreen = isSettingEnabled(QString::fromLatin1(fsKey));
    m_newsRefresh = isSettingEnabled(QString::fromLatin1(newsKey));
    // Always tell the view, so a switch shows the stored value even when nothing changed.
    Q_EMIT togglesChanged();
}

} // namespace lantern
