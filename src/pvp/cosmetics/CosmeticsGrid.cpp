/*
 * Maps a flat list of positions in a shared item snapshot onto recycled rows of cards. A call to
 * show stores the snapshot, the positions and the two image flags, then starts the list with a row
 * count; rows come from the prefab callback and updatePrefab fills them from the stored state,
 * which must therefore be complete before Init.
 */
#include "pvp/cosmetics/CosmeticsGrid.h"

#include "app/widgets/ListManager.h"
#include "platform/Log.h"
#include "pvp/cosmetics/CosmeticsCardRow.h"
#include "pvp/cosmetics/YoutubeRepoScript.h"

namespace lantern {

CosmeticsGrid::CosmeticsGrid(CosmeticCardContext context, const YoutubeRepoScript& videos, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_videos(videos)
    , m_list(std::make_unique<ListManager>())
    , m_items(std::make_shared<const std::vector<CosmeticsResponse>>())
{
    m_list->setSpacing(kRowSpacing);
    m_list->setPrefab(CosmeticsCardRow::kWidth, CosmeticsCardRow::kHeight, [this](QObject* parent) {
        auto* row = new CosmeticsCardRow(parent);
        for (int i = 0; i < CosmeticsCardRow::kCardsPerRow; ++i) {
            row->addCard(new PvPSalePrefabScript(m_context));
            ++m_cardsCreated;
        }
        return row;
    });
}

CosmeticsGrid::~CosmeticsGrid() = default;

void CosmeticsGrid::show(Items items, std::vector<int> positions, bool useCache, bool autoLoad)
{
    // A null snapshot becomes an empty vector, so m_items can always be dereferenced. Each
    // position must be a valid index into it, as itemAt does no range check.
    m_items = items ? std::move(items) : std::make_shared<const std::vector<CosmeticsResponse>>();
    m_positions = std::move(positions);
    m_useCache = useCache;
    m_autoLoad = autoLoad;
    // Rounds up so that a part-filled last row counts: 7 items give (7 + 2) / 3 = 3 rows, and 0
    // items give 0.
    const int rows = (count() + CosmeticsCardRow::kCardsPerRow - 1) / CosmeticsCardRow::kCardsPerRow;
    m_list->Init(this, rows);
    Q_EMIT contentChanged();
}

void CosmeticsGrid::clear()
{
    show(nullptr, {}, m_useCache, m_autoLoad);
}

void CosmeticsGrid::updatePrefab(int index, QObject* prefabInstance)
{
    auto* row = qobject_cast<CosmeticsCardRow*>(prefabInstance);
    if (!row) {
        return;
    }
    for (int k = 0; k < row->count(); ++k) {
        PvPSalePrefabScript* card = row->card(k);
        const int position = index * CosmeticsCardRow::kCardsPerRow + k;
        // With 7 items, row 2 covers positions 6 to 8, so its last two cards are hidden. They stay
        // in the row because it may later stand for a full one.
        if (position >= count()) {
            card->setVisible(false);
            continue;
        }
        Log::debug(QStringLiteral("cosmetics"), QStringLiteral("Updating Prefab: ") + QString::number(position));
        const CosmeticsResponse& item = itemAt(position);
        card->init(item, std::nullopt, m_useCache, false, m_autoLoad, m_videos.hasVideo(item));
        card->setVisible(true);
    }
}

std::vector<CosmeticsResponse> CosmeticsGrid::items() const
{
    std::vector<CosmeticsResponse> out;
    out.reserve(m_positions.size());
    for (int i = 0; i < count(); ++i) {
        out.push_back(itemAt(i));
    }
    return out;
}

} // namespace lantern
