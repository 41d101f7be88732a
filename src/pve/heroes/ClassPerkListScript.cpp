/*
 * Turns one class's perk and ability records into card rows and shows them in the panel. init
 * wraps both record lists with recordsOf, classCards makes a card per record, and the summed
 * height goes with the rows to fill before the panel opens.
 */
#include "pve/heroes/ClassPerkListScript.h"

#include "pve/heroes/TacticalBonusInfoScript.h"

namespace lantern {

ClassPerkListScript::ClassPerks ClassPerkListScript::recordsOf(
    const RecordPtr<HeroClassV2>& heroClass, const std::vector<HeroClassPerk>& list)
{
    ClassPerks out;
    out.reserve(list.size());
    for (const HeroClassPerk& record : list) {
        // The pointer shares ownership with `heroClass` while pointing at a record inside it, so
        // `list` must belong to that class. A card that holds it keeps the class alive.
        out.emplace_back(heroClass, &record);
    }
    return out;
}

std::vector<CardListModel::Row> ClassPerkListScript::classCards(HeroBrowserContext& context,
    const RecordPtr<HeroClassV2>& heroClass, const ClassPerks& perks, const ClassPerks& abilities,
    bool classListInvoker, QObject* owner)
{
    std::vector<CardListModel::Row> rows;
    for (const auto& perk : perks) {
        auto* card = new TacticalBonusInfoScript(context, owner);
        rows.push_back(
            { card, QStringLiteral("classPerk"), card->initClassPerk(heroClass, perk, true, classListInvoker) });
    }
    for (const auto& ability : abilities) {
        auto* card = new TacticalBonusInfoScript(context, owner);
        rows.push_back(
            { card, QStringLiteral("ability"), card->initClassAbility(heroClass, ability, true, classListInvoker) });
    }
    return rows;
}

void ClassPerkListScript::init(RecordPtr<HeroClassV2> heroClass)
{
    m_class = std::move(heroClass);
    setTitle(m_class->name + QStringLiteral(" Class Perks"));
    auto rows = classCards(
        m_ctx, m_class, recordsOf(m_class, m_class->perks), recordsOf(m_class, m_class->abilities), true, &cards());
    // Measured before the move below takes the rows away.
    const double height = kTopHeight + CardListModel::heightOf(rows);
    fill(std::move(rows), height);
    openPanel();
}

} // namespace lantern
