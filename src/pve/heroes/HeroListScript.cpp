/*
 * Builds the class cards once and opens the panel on each call. The flag that guards the building
 * is set only after a fill with at least one card, so calls made on an empty repo leave it clear.
 */
#include "pve/heroes/HeroListScript.h"

#include "pve/heroes/HeroInfoPanelScript.h"

namespace lantern {

HeroListScript::HeroListScript(
    HeroBrowserContext& context, QRandomGenerator& random, HeroPerkSearchScript& search, QObject* parent)
    : HeroPanelScript(context, parent)
    , m_random(random)
    , m_search(search)
{
    setTitle(QString::fromLatin1(kTitle));
}

void HeroListScript::initAndShow()
{
    const auto& classes = m_ctx.repo.classes();
    // Opened before any data arrived, the list stays unbuilt so that a later opening builds it.
    if (!m_initDone && !classes.empty()) {
        std::vector<CardListModel::Row> rows;
        for (const auto& heroClass : classes) {
            // The card model is the card's parent, so the cards live no longer than the list
            // showing them.
            auto* card = new HeroInfoPanelScript(m_ctx, m_random, &cards());
            card->init(heroClass);
            rows.push_back({ card, QStringLiteral("class"), kCardHeight });
        }
        // Counted before the move below takes the rows away.
        const int n = int(rows.size());
        fill(std::move(rows), SizeHelper::CalculateHeight(kCardHeight, n, kLayout, 0));
        m_initDone = true;
        Q_EMIT initDoneChanged();
    }
    openPanel();
}

} // namespace lantern
