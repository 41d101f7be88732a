/*
 * Holds the trap on display and derives the texts and ingredients for one selected rarity. Both
 * init and a tap on a box go through rarityClicked, which stores the number and lets refreshInfo
 * rebuild everything that depends on it. trapChanged covers the trap's own fields, statsChanged
 * whatever follows the selection, including the boxes.
 */
#include "pve/weapons/TrapInfoPanelScript.h"

#include "app/Panel.h"
#include "pve/weapons/GearPictures.h"
#include "pve/weapons/IngredientSlots.h"
#include "pve/weapons/NumberText.h"
#include "pve/weapons/RarityPalette.h"

namespace lantern {

TrapInfoPanelScript::TrapInfoPanelScript(
    const GearPictures& pictures, const RarityPalette& palette, Panel* tweener, QObject* parent)
    : QObject(parent)
    , m_pictures(pictures)
    , m_palette(palette)
    , m_tweener(tweener)
{
}

void TrapInfoPanelScript::init(const TrapInformation& trap)
{
    // The trap is copied because later taps read its versions again, long after the caller's
    // reference may be gone.
    m_trap = trap;
    m_icon = m_pictures.trapIcon(trap.img);
    m_boxVisible.fill(false);
    for (const TrapVersion& version : m_trap.versions) {
        const int r = m_palette.intFor(version.rarity);
        // intFor gives -1 for an unknown rarity name, which must not be used as an index.
        if (r >= 0 && r < RarityBoxes::kCount) {
            m_boxVisible[r] = true;
        }
    }
    // The boxes notify through statsChanged, so m_boxVisible has to be complete before
    // rarityClicked emits it.
    Q_EMIT trapChanged();
    // A trap without versions shows no boxes and no stats.
    rarityClicked(m_trap.versions.empty() ? -1 : m_palette.intFor(m_trap.versions.front().rarity));
    // The panel opens last, when its content is already set. The pointer is null if no panel was
    // given or it has been destroyed.
    if (m_tweener) {
        m_tweener->open();
    }
}

void TrapInfoPanelScript::rarityClicked(int i)
{
    m_rarityIndex = i;
    refreshInfo();
}

void TrapInfoPanelScript::refreshInfo()
{
    const QString rarity = m_palette.nameFor(m_rarityIndex);
    m_statsTitle = QStringLiteral("Trap Stats - ") + rarity;
    // Clearing first leaves the stats and ingredients empty when the trap has no version at this
    // rarity, instead of showing the previous ones.
    m_statsText.clear();
    m_ingredients.clear();
    for (const TrapVersion& version : m_trap.versions) {
        if (version.rarity == rarity) {
            m_statsText = statsTextFor(m_trap, version, m_numbers);
            m_ingredients = IngredientSlots::fill(version.ingredients, m_pictures, kIngredientSlots);
            break;
        }
    }
    Q_EMIT statsChanged();
}

QString TrapInfoPanelScript::statsTextFor(const TrapInformation& trap, const TrapVersion& v, const NumberText& numbers)
{
    const auto n = [&numbers](double value) { return numbers.general(value); };
    // Healing traps are recognised by the start of their title. Only the label changes; the amount
    // still comes from `damage`.
    const bool healing
        = trap.title.startsWith(QLatin1String("Healing")) || trap.title.startsWith(QLatin1String("Cozy"));
    QString text = (healing ? QStringLiteral("Healing: ") : QStringLiteral("Damage: ")) + n(v.damage);
    text += QStringLiteral("\nDelay: ") + n(v.delay) + QStringLiteral(" s");
    text += QStringLiteral("\nReload: ") + n(v.reload) + QStringLiteral(" s");
    if (v.stun > 0) {
        text += QStringLiteral("\nStun: ") + n(v.stun) + QStringLiteral(" s");
    }
    // The chance decides for both crit lines, so with a chance of 0 the crit damage is left out
    // even if it is set.
    if (v.critchance > 0) {
        text += QStringLiteral("\nCrit Chance: ") + n(v.critchance) + QStringLiteral("%");
        text += QStringLiteral("\nCrit Damage: ") + n(v.critdamage) + QStringLiteral("%");
    }
    text += QStringLiteral("\nDurability: ") + n(v.durability);
    if (v.knockback > 0) {
        text += QStringLiteral("\nKnockback: ") + n(v.knockback);
    }
    if (v.impact > 0) {
        text += QStringLiteral("\nImpact: ") + n(v.impact);
    }
    return text;
}

} // namespace lantern
