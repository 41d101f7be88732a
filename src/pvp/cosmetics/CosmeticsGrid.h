#pragma once

#include "app/widgets/ListManager.h"
#include "app/widgets/ListUserInterface.h"
#include "pvp/cosmetics/PvPSalePrefabScript.h"
#include "pvp/cosmetics/Records.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

namespace lantern {

class YoutubeRepoScript;

/// A grid of cosmetic cards, three to a row, in the shared recycling list: however many items it
/// lists, only the rows in the window (plus a small buffer) exist as views, and a row's cards are
/// filled again only when the row it stands for changes. The items are positions in a catalogue
/// snapshot, so a long search result costs no copies of the items.
class CosmeticsGrid : public QObject, public ListUserInterface {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The catalogue and the search make their grids")
    Q_PROPERTY(lantern::ListManager* list READ listPointer CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY contentChanged)
public:
    using Items = std::shared_ptr<const std::vector<CosmeticsResponse>>;
    static constexpr double kRowSpacing = 12;

    CosmeticsGrid(CosmeticCardContext context, const YoutubeRepoScript& videos, QObject* parent = nullptr);
    ~CosmeticsGrid() override;

    /// Lists `positions` of `items`, in that order, from the top, removing every card first.
    void show(Items items, std::vector<int> positions, bool useCache, bool autoLoad);
    /// Lists nothing.
    void clear();

    void updatePrefab(int index, QObject* prefabInstance) override;

    [[nodiscard]] ListManager& list() const { return *m_list; }
    [[nodiscard]] int count() const { return int(m_positions.size()); }
    [[nodiscard]] bool isEmpty() const { return m_positions.empty(); }
    /// The item at list position `i`.
    [[nodiscard]] const CosmeticsResponse& itemAt(int i) const { return (*m_items)[size_t(m_positions[size_t(i)])]; }
    /// The items listed, in order.
    [[nodiscard]] std::vector<CosmeticsResponse> items() const;
    /// Cards made since the grid was created (row views × 3), for measuring.
    [[nodiscard]] int cardsCreated() const { return m_cardsCreated; }

Q_SIGNALS:
    void contentChanged();

private:
    [[nodiscard]] ListManager* listPointer() const { return m_list.get(); }

    CosmeticCardContext m_context;
    const YoutubeRepoScript& m_videos;
    std::unique_ptr<ListManager> m_list;
    Items m_items;
    std::vector<int> m_positions;
    bool m_useCache = true;
    bool m_autoLoad = true;
    int m_cardsCreated = 0;
};

} // namespace lantern
