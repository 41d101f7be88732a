#include "app/AppLinkScript.h"

#include "platform/Device.h"
#include "platform/PrefStore.h"

namespace lantern {

AppLinkScript::AppLinkScript(PrefStore& prefs, Device& device, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_device(device)
    // Until a descriptor arrives, the pixel-art link shows to anyone who has not opened it yet.
    , m_pixelsVisible(prefs.getInt(QString::fromLatin1(kSeenPixels), 0) == 0)
{
}

bool AppLinkScript::shownHere(const EmotesAppProperties& props) const
{
    return m_device.isIOS() ? props.showIos : props.showAndroid;
}

void AppLinkScript::setVisible(bool& field, bool visible)
{
    if (field != visible) {
        field = visible;
        Q_EMIT visibilityChanged();
    }
}

void AppLinkScript::ReadPropertiesEmotes(const EmotesAppProperties& props)
{
    setVisible(m_emotesVisible, shownHere(props));
}

void AppLinkScript::ReadPropertiesPixels(const EmotesAppProperties& props)
{
    if (m_prefs.getInt(QString::fromLatin1(kSeenPixels), 0) != 1) {
        setVisible(m_pixelsVisible, shownHere(props));
    }
}

} // namespace lantern
