/*
 * Builds one row object per hero, parented to the card model, and opens the panel at the height
 * worked out for that many rows.
 */
#include "pve/heroes/SubClassListScript.h"

#include "pve/heroes/HeroSubClassInfoScript.h"

namespace lantern {

void SubClassListScript::initList(const HeroList& heroes, const QString& titleText)
{
    setTitle(titleText);
    std::vector<CardListModel::Row> rows;
    for (const auto& hero : heroes) {
        auto* row = new HeroSubClassInfoScript(m_ctx, &cards());
        rows.push_back({ row, QStringLiteral("hero"), row->init(hero) });
    }
    // Counted before the rows are moved into `fill`.
    const int n = int(rows.size());
    fill(std::move(rows), SizeHelper::CalculateHeight(HeroSubClassInfoScript::kRowHeight, n, kLayout, kEndPadding));
    openPanel();
}

} // namespace lantern
