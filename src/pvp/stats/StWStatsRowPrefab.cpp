/*
 * Holds one profile row's texts and turns its icon name into an image source through the lookup
 * given at construction, then announces all its properties with a single signal.
 */
#include "pvp/stats/StWStatsRowPrefab.h"

#include "images/SpriteResolver.h"
#include "platform/FileStore.h"
#include "platform/Log.h"

namespace lantern {

StWStatsRowPrefab::StWStatsRowPrefab(IconLookup icons, QObject* parent)
    : QObject(parent)
    , m_icons(std::move(icons))
{
}

QString StWStatsRowPrefab::shippedIcon(const QString& picturePath)
{
    return SpriteResolver::GetSpriteOrUnknownSource(picturePath);
}

void StWStatsRowPrefab::loadInfo(const QString& title, const QString& value, const QString& iconName)
{
    m_title = title;
    m_value = value;
    // Cleared first, so a row loaded again with an empty or refused name doesn't keep the previous
    // icon.
    m_iconSource.clear();
    if (iconName.size() > 1) {
        // The name comes from the service and becomes part of a resource path.
        if (isPlainFileName(iconName) && m_icons) {
            m_iconSource = m_icons(QLatin1String(kIconFolder) + iconName);
        } else {
            Log::warning(QStringLiteral("stats"), QStringLiteral("Refused icon name: %1").arg(iconName));
        }
    }
    Q_EMIT changed();
}

} // namespace lantern
