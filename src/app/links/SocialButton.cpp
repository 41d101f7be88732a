/*
 * Shows a contact's icon and turns a tap into an opened link or a prepared support mail. Setup
 * stores the contact and asks the icon handler for its picture; the picture comes back through
 * iconLoaded, which sets the size and tells the view. Clicked relies on the contact kept by Setup.
 */
#include "app/links/SocialButton.h"

#include "app/links/ContactAppImgHandler.h"
#include "data/EternalController.h"
#include "platform/AnalyticsGateway.h"
#include "platform/Settings.h"

namespace lantern {

SocialButton::SocialButton(Device& device, AnalyticsGateway& analytics, const Settings& settings, QObject* parent)
    : QObject(parent)
    , m_device(device)
    , m_analytics(analytics)
    , m_settings(settings)
{
}

void SocialButton::Setup(const SocialContact& contact, ContactAppImgHandler& icons)
{
    m_contact = contact;
    icons.GetIcon(
        contact.icon, this, [this](const QImage& picture, const QString& source) { iconLoaded(picture, source); });
}

void SocialButton::iconLoaded(const QImage& picture, const QString& source)
{
    m_iconSource = source;
    // Integer division keeps whole multiples only: 500 by 200 gives 2 * 200 = 400 wide, while 300
    // by 200 stays at 200. A null picture is 0 by 0 and leaves the size as it was.
    if (picture.width() > picture.height() && picture.height() > 0) {
        m_width = picture.width() / picture.height() * kSize;
        m_height = kSize;
    }
    Q_EMIT iconChanged();
}

QString SocialButton::mailSubject(Device::Platform platform, const QString& appVersion)
{
    const QString code = platform == Device::Platform::Android ? QStringLiteral("A") : QStringLiteral("I");
    return EternalController::MyEscapeURL(QStringLiteral("Feedback - Skarveld Lantern (") + code + QStringLiteral("-")
        + appVersion + QStringLiteral(")"));
}

void SocialButton::Clicked()
{
    // Recorded before the branch, so mail taps are reported as well as links.
    m_analytics.Analytic(QStringLiteral("SocialContact"), QStringLiteral("link"), m_contact.icon);
    if (m_contact.link != QLatin1String(kEmail)) {
        m_device.openUrl(m_contact.link);
        return;
    }
    m_device.composeMail(
        m_settings.get(QStringLiteral("supportMail")), mailSubject(m_device.platform(), Settings::appVersion()));
}

} // namespace lantern
