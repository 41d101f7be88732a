/*
 * Holds one app's title, text, icon and store link for a view, and opens the link when clicked.
 */
#include "app/links/SocialAppCard.h"

#include "app/links/ContactAppImgHandler.h"
#include "platform/AnalyticsGateway.h"
#include "platform/Device.h"

namespace lantern {

SocialAppCard::SocialAppCard(Device& device, AnalyticsGateway& analytics, QObject* parent)
    : QObject(parent)
    , m_device(device)
    , m_analytics(analytics)
{
}

void SocialAppCard::Setup(const SocialApp& app, const QString& link, ContactAppImgHandler& icons)
{
    // Color "ff8800" and name "Demo" give "<color=#ff8800>Demo</color>".
    m_title = QStringLiteral("<color=#") + app.color + QStringLiteral(">") + app.name + QStringLiteral("</color>");
    m_description = app.description;
    m_iconName = app.icon;
    m_link = link;
    // A shipped icon arrives during this call, others later. Passing the card as context drops the
    // answer if the card is gone by then.
    icons.GetIcon(app.icon, this, [this](const QImage&, const QString& source) {
        m_iconSource = source;
        Q_EMIT iconChanged();
    });
}

void SocialAppCard::Clicked()
{
    if (hasLink()) {
        m_device.openUrl(m_link);
    }
    m_analytics.Analytic(QStringLiteral("SocialApp"), QStringLiteral("link"), m_iconName);
}

} // namespace lantern
