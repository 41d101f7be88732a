/*
 * Draws each day's shop from nothing but the date and the catalogue, so no sales record is stored.
 * The constructor sorts the catalogue into a pool to draw from and a map of Lego twins. A day's
 * plan draws the featured items, then the daily ones, then cuts both into titled sections, all
 * from one generator. History is found by planning the past days again, so any change to the draws
 * or to the catalogue also changes the past.
 */
#include "ShopCalendar.h"

#include <algorithm>
#include <array>
#include <set>

namespace lantern::contentserver {

namespace {

    // Mixed into the day number to seed the generator; another value redraws every day, history
    // included.
    constexpr std::uint64_t kShopSalt = 0x5409'd4e5'0000'0001ULL;

    /// Titles of the sections between "Featured" and "Daily".
    constexpr std::array<std::string_view, 10> kThemedSections {
        "Storm Season",
        "Fjord Favourites",
        "Jam Session",
        "Brick Builds",
        "Lantern Nights",
        "Harbour Gear",
        "Emotes & Dances",
        "Wraps & Trails",
        "Returning Legends",
        "Skerry Specials",
    };

    /// Draws `count` distinct entries of `pool` in draw order (all of it when it is smaller).
    std::vector<std::size_t> drawDistinct(
        const std::vector<std::size_t>& pool, std::size_t count, Rng& rng, std::set<std::size_t>& taken)
    {
        // `taken` is shared by the calls for one day, so no pool item is drawn for both lists. It
        // also ends the loop when the pool runs out: with 20 items and 16 already featured, a
        // daily count of 12 stops at 4.
        std::vector<std::size_t> drawn;
        while (drawn.size() < count && taken.size() < pool.size()) {
            const std::size_t item = pool[rng.below(pool.size())];
            if (taken.insert(item).second) drawn.push_back(item);
        }
        return drawn;
    }

} // namespace

ShopCalendar::ShopCalendar(const CosmeticsCatalogue& catalogue)
    : catalogue_(catalogue)
{
    const auto& items = catalogue.items();
    // This pass must finish before the next one, since an outfit may stand before its Lego twin in
    // the catalogue. When several Lego outfits share a name, emplace keeps the first.
    std::map<std::string_view, std::size_t> legoByName;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (CosmeticsCatalogue::text(items[i], "type") == "lego-outfit"
            && CosmeticsCatalogue::text(items[i], "priceIcon") == "vbucks")
            legoByName.emplace(CosmeticsCatalogue::text(items[i], "name"), i);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string_view type = CosmeticsCatalogue::text(items[i], "type");
        // Lego outfits stay out of the pool and reach the shop only through their twin, so one
        // whose name matches no outfit is never sold.
        if (CosmeticsCatalogue::text(items[i], "priceIcon") != "vbucks" || type == "lego-outfit") continue;
        pool_.push_back(i);
        if (type == "outfit")
            if (const auto twin = legoByName.find(CosmeticsCatalogue::text(items[i], "name")); twin != legoByName.end())
                legoTwin_.emplace(i, twin->second);
    }
}

ShopDayPlan ShopCalendar::plan(std::chrono::sys_days day) const
{
    ShopDayPlan plan;
    if (pool_.empty()) return plan;
    // The order of the draws is part of the result: one more call on `rng` shifts every choice
    // after it for that day.
    Rng rng(static_cast<std::uint64_t>(day.time_since_epoch().count()) ^ kShopSalt);
    std::set<std::size_t> taken;
    // A Lego outfit is sold beside its outfit, right after it, as the provider lists them.
    const auto withTwins = [&](std::vector<std::size_t> drawn) {
        std::vector<std::size_t> out;
        for (const std::size_t item : drawn) {
            out.push_back(item);
            if (const auto twin = legoTwin_.find(item); twin != legoTwin_.end()) out.push_back(twin->second);
        }
        return out;
    };
    // The counts leave twins out: 10 draws with 3 twinned outfits give 13 entries.
    plan.featured = withTwins(drawDistinct(pool_, static_cast<std::size_t>(rng.between(10, 16)), rng, taken));
    plan.daily = withTwins(drawDistinct(pool_, static_cast<std::size_t>(rng.between(8, 12)), rng, taken));

    std::vector<std::size_t> all = plan.featured;
    all.insert(all.end(), plan.daily.begin(), plan.daily.end());
    plan.sections = sectionsFor(all, rng);
    return plan;
}

std::vector<ShopSectionPlan> ShopCalendar::sectionsFor(const std::vector<std::size_t>& items, Rng& rng) const
{
    // At most one section per item, so a small shop gets fewer than six.
    const std::size_t wanted = std::min<std::size_t>(static_cast<std::size_t>(rng.between(6, 10)), items.size());
    std::vector<std::string_view> titles(kThemedSections.begin(), kThemedSections.end());
    std::vector<ShopSectionPlan> sections;
    std::size_t next = 0;
    // Sections stretched to hold a twin can use up the items early, so the loop also stops when
    // none are left.
    for (std::size_t s = 0; s < wanted && next < items.size(); ++s) {
        ShopSectionPlan section;
        if (s == 0) {
            section.displayName = "Featured";
        } else if (s + 1 == wanted) {
            section.displayName = "Daily";
        } else {
            // Used titles are erased so none repeats within a day. At most 10 sections, less the
            // first and the last, need 8 of the 10 titles, so the list cannot run empty.
            const std::size_t pick = rng.below(titles.size());
            section.displayName = std::string(titles[pick]);
            titles.erase(titles.begin() + static_cast<long>(pick));
        }
        section.sortOrder = rng.between(0, 99); // the view keeps response order, whatever these say
        // Even shares of what is left; a section never ends between an outfit and its Lego twin.
        const std::size_t share = (items.size() - next + (wanted - s) - 1) / (wanted - s);
        // The share rounds up, so larger sections come first: 26 items in 8 sections give 33 / 8 =
        // 4, then 28 / 7 = 4, then 23 / 6 = 3 and 3 for the rest, if no twin moves an end.
        std::size_t end = std::min(items.size(), next + share);
        if (end < items.size() && legoTwin_.contains(items[end - 1]) && legoTwin_.at(items[end - 1]) == items[end])
            ++end;
        section.items.assign(items.begin() + static_cast<long>(next), items.begin() + static_cast<long>(end));
        next = end;
        sections.push_back(std::move(section));
    }
    return sections;
}

std::map<std::size_t, std::vector<std::chrono::sys_days>> ShopCalendar::salesUpTo(std::chrono::sys_days day) const
{
    std::map<std::size_t, std::vector<std::chrono::sys_days>> sales;
    // Counting down to 0 appends the days oldest first and includes `day` itself, so everything in
    // that day's plan has an entry.
    for (int back = kHistoryDays - 1; back >= 0; --back) {
        const auto when = day - std::chrono::days(back);
        const ShopDayPlan p = plan(when);
        for (const auto* list : { &p.featured, &p.daily })
            for (const std::size_t item : *list)
                sales[item].push_back(when);
    }
    return sales;
}

} // namespace lantern::contentserver
