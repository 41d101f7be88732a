#pragma once

#include "CosmeticsCatalogue.h"
#include "Rng.h"

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace lantern::contentserver {

/// One section of a day's shop: its title, the provider's ordering number and its items, as
/// indexes into the catalogue.
struct ShopSectionPlan {
    std::string displayName;
    int sortOrder = 0;
    std::vector<std::size_t> items;
};

/// What the shop sells on one day.
struct ShopDayPlan {
    std::vector<std::size_t> featured;
    std::vector<std::size_t> daily;
    std::vector<ShopSectionPlan> sections;
};

/// The item shop's calendar: which items of a catalogue are on sale on which UTC day. Every day
/// is drawn from its own date alone, so the shop changes at midnight, is the same all day, and
/// an item's history is the list of earlier days whose draw held it: the shop's `history` and
/// the history endpoint agree.
class ShopCalendar {
public:
    /// How far back a history reaches.
    static constexpr int kHistoryDays = 365;

    explicit ShopCalendar(const CosmeticsCatalogue& catalogue);

    /// False when the catalogue has nothing for sale.
    [[nodiscard]] bool canSell() const { return !pool_.empty(); }
    [[nodiscard]] ShopDayPlan plan(std::chrono::sys_days day) const;
    /// For every item sold in the `kHistoryDays` up to and including `day`: the days it was on
    /// sale, oldest first.
    [[nodiscard]] std::map<std::size_t, std::vector<std::chrono::sys_days>> salesUpTo(std::chrono::sys_days day) const;

private:
    [[nodiscard]] std::vector<ShopSectionPlan> sectionsFor(const std::vector<std::size_t>& items, Rng& rng) const;

    const CosmeticsCatalogue& catalogue_;
    std::vector<std::size_t> pool_; ///< items sold for V-Bucks, Lego outfits aside
    std::map<std::size_t, std::size_t> legoTwin_; ///< outfit -> Lego outfit of the same name
};

} // namespace lantern::contentserver
