/*
 * Turns one list of shop items into rows of cards and works out the height they need. init pairs
 * items with their Lego versions, builds a card for each pair and hands it to the row helper,
 * which fills m_rows. Call init once per object, since it appends to m_rows without clearing it
 * and the properties have no change signal.
 */
#include "pvp/cosmetics/SalesGroupPrefabScript.h"

#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "pvp/cosmetics/CosmeticsCardRow.h"
#include "pvp/cosmetics/LegoPairing.h"
#include "pvp/cosmetics/YoutubeRepoScript.h"

namespace lantern {

SalesGroupPrefabScript::SalesGroupPrefabScript(
    const PrefStore& prefs, const YoutubeRepoScript& videos, CosmeticCardContext cards, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_videos(videos)
    , m_cards(cards)
{
}

SalesGroupPrefabScript::~SalesGroupPrefabScript() = default;

bool SalesGroupPrefabScript::isSettingEnabled(const QString& key) const
{
    // A missing key counts as enabled, while a stored value other than 1, such as 2, counts as
    // off.
    return m_prefs.getInt(key, 1) == 1;
}

void SalesGroupPrefabScript::init(const QString& groupName, const std::vector<CosmeticsResponse>& sales)
{
    if (sales.empty()) {
        m_title = QStringLiteral("No Sales Found for ") + groupName;
        return;
    }
    m_title = groupName;
    const bool useCache = isSettingEnabled(QStringLiteral("USE_CACHE_COSM"));
    int rowCount = 0;
    for (const LegoPaired& paired : pairLegoVersions(sales)) {
        const CosmeticsResponse& item = sales[size_t(paired.item)];
        std::optional<CosmeticsResponse> lego;
        // Both members are positions in sales; a negative lego means the item has no Lego version.
        if (paired.lego >= 0) {
            lego = sales[size_t(paired.lego)];
        }
        auto* card = new PvPSalePrefabScript(m_cards);
        card->init(item, lego, useCache, true, true, m_videos.hasVideo(item));
        card->setVisible(true);
        if (CosmeticsCardRow::appendCard(m_rows, card, this)) {
            ++rowCount;
        }
    }
    // An empty group returns before this and keeps the initial baseHeight.
    m_height = SizeHelper::CalculateHeight(CosmeticsCardRow::kHeight, rowCount, kRowsLayout, 0) + baseHeight;
    Log::debug(QStringLiteral("cosmetics"), QStringLiteral("Height: ") + QString::number(m_height));
}

std::vector<PvPSalePrefabScript*> SalesGroupPrefabScript::cards() const
{
    std::vector<PvPSalePrefabScript*> out;
    for (QObject* object : m_rows) {
        // The unchecked cast relies on m_rows holding only CosmeticsCardRow objects.
        const auto* row = static_cast<CosmeticsCardRow*>(object);
        for (int i = 0; i < row->count(); ++i) {
            out.push_back(row->card(i));
        }
    }
    return out;
}

} // namespace lantern
