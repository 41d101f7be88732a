/*
 * Resolves the ability a perk links to into an image source for the cards, by way of the repo's
 * image name.
 */
#include "pve/heroes/HeroCardScript.h"

#include "platform/Log.h"
#include "pve/heroes/HeroVisuals.h"

namespace lantern {

HeroCardScript::HeroCardScript(HeroBrowserContext& context, QObject* parent)
    : QObject(parent)
    , m_ctx(context)
{
}

std::optional<QString> HeroCardScript::linkedAbilityIcon(const QString& linkedAbility) const
{
    if (linkedAbility.isEmpty()) {
        return std::nullopt;
    }
    const std::optional<QString> img = m_ctx.repo.GetImgForPerk(linkedAbility);
    // An unknown name and a record with an empty image name are treated alike.
    if (!img || img->isEmpty()) {
        Log::warning(QStringLiteral("heroes"), QStringLiteral("Unable to find Ability Icon: ") + linkedAbility);
        return std::nullopt;
    }
    return m_ctx.visuals.perkIcon(*img);
}

} // namespace lantern
