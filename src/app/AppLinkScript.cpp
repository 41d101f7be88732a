/*
 * Decides whether the links to the two sibling apps show, and opens their store pages. Descriptor
 * properties set each link's visibility for the current platform, while a stored preference
 * overrides them for the pixel-art link once it has been clicked. Both visibility flags share one
 * change signal, sent by setVisible.
 */
#include "app/AppLinkScript.h"

#include "platform/AnalyticsGateway.h"
#include "platform/Device.h"
#include "platform/PrefStore.h"
#include "platform/Settings.h"

namespace lantern {

AppLinkScript::AppLinkScript(
    PrefStore& prefs, Device& device, const Settings& settings, AnalyticsGateway& analytics, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_device(device)
    , m_settings(settings)
    , m_analytics(analytics)
    // Until a descriptor arrives, the pixel-art link shows to anyone who has not opened it yet.
    , m_pixelsVisible(prefs.getInt(QString::fromLatin1(kSeenPixels), 0) == 0)
{
}

bool AppLinkScript::shownHere(const EmotesAppProperties& props) const
{
    return m_device.isIOS() ? props.showIos : props.showAndroid;
}

// Emits only on a real change, so a descriptor that repeats the current state causes no update in
// the views.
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
    // The stored mark is read again on each call, so a descriptor arriving after the click cannot
    // bring the link back.
    if (m_prefs.getInt(QString::fromLatin1(kSeenPixels), 0) != 1) {
        setVisible(m_pixelsVisible, shownHere(props));
    }
}

void AppLinkScript::openStorePage(const QString& app, const char* iosKey, const char* androidKey)
{
    m_analytics.Analytic(QStringLiteral("LinkClicked"), QStringLiteral("app"), app);
    // The store address comes from the settings under a key per platform: the pixel-art link reads
    // pixelsIosUrl on iOS and pixelsAndroidUrl elsewhere.
    m_device.openUrl(m_settings.get(QString::fromLatin1(m_device.isIOS() ? iosKey : androidKey)));
}

void AppLinkScript::EmotesClicked()
{
    openStorePage(QStringLiteral("emotes"), "emotesIosUrl", "emotesAndroidUrl");
}

void AppLinkScript::PixelsClicked()
{
    openStorePage(QStringLiteral("pixels"), "pixelsIosUrl", "pixelsAndroidUrl");
    m_prefs.setInt(QString::fromLatin1(kSeenPixels), 1);
    setVisible(m_pixelsVisible, false);
}

} // namespace lantern
