#pragma once

#include <QLatin1StringView>
#include <vector>

namespace lantern {

/// One card of a list in which outfits carry their Lego versions: the item's position and its
/// Lego version's position (-1 for none).
struct LegoPaired {
    int item = -1;
    int lego = -1;
};

/// Walks `items` in order and pairs every outfit with the first Lego outfit of exactly the same
/// name. A Lego outfit that a pairing has claimed is not shown again on its own; one that comes
/// before its outfit has already been shown and is shown again as the outfit's pairing.
template <class Item> [[nodiscard]] std::vector<LegoPaired> pairLegoVersions(const std::vector<Item>& items)
{
    std::vector<int> legos;
    for (int i = 0; i < int(items.size()); ++i) {
        if (items[size_t(i)].type == QLatin1StringView("lego-outfit")) {
            legos.push_back(i);
        }
    }
    std::vector<bool> claimed(items.size(), false);
    std::vector<LegoPaired> cards;
    cards.reserve(items.size());
    for (int i = 0; i < int(items.size()); ++i) {
        if (claimed[size_t(i)]) {
            continue;
        }
        LegoPaired card { i, -1 };
        const Item& item = items[size_t(i)];
        if (item.type == QLatin1StringView("outfit")) {
            for (const int lego : legos) {
                if (items[size_t(lego)].name == item.name) {
                    claimed[size_t(lego)] = true;
                    card.lego = lego;
                    break;
                }
            }
        }
        cards.push_back(card);
    }
    return cards;
}

} // namespace lantern
