/*
 * Reads item lists from catalogue files and folds them into one vector sorted by id. Both `load`
 * and `fromItems` start empty and add items only through `merge`, which keeps the ids unique,
 * non-empty and in order. Lookups then hand out positions in that vector.
 */
#include "CosmeticsCatalogue.h"

#include "FileText.h"
#include "Service.h"

#include <algorithm>
#include <map>

namespace fs = std::filesystem;

namespace lantern::contentserver {

namespace {

    using Json = nlohmann::ordered_json;

    /// The "cosmetics" list of a catalogue file, or an empty list.
    Json readCosmetics(const fs::path& file)
    {
        const auto text = readWholeFile(file);
        if (!text) return Json::array();
        // With exceptions off, broken JSON gives a discarded value, which fails the `is_object`
        // test below and ends as an empty list.
        Json document = Json::parse(*text, nullptr, false);
        if (!document.is_object() || !document.contains("cosmetics") || !document["cosmetics"].is_array())
            return Json::array();
        return std::move(document["cosmetics"]);
    }

} // namespace

// The view points into `item`, so it is valid only until that item is changed, moved or destroyed.
std::string_view CosmeticsCatalogue::text(const Json& item, const char* member)
{
    const auto it = item.find(member);
    return it != item.end() && it->is_string() ? std::string_view(it->get_ref<const std::string&>())
                                               : std::string_view();
}

CosmeticsCatalogue CosmeticsCatalogue::load(const ServiceHost& host, const std::vector<fs::path>& files)
{
    CosmeticsCatalogue catalogue;
    for (const fs::path& name : files) {
        fs::path file = name;
        if (name.is_relative()) {
            const auto found = host.findContent(name.generic_string());
            if (found.verdict != ContentPathResolver::Verdict::Found) continue;
            file = found.file;
        }
        catalogue.merge(readCosmetics(file));
    }
    return catalogue;
}

CosmeticsCatalogue CosmeticsCatalogue::fromItems(const Json& items)
{
    CosmeticsCatalogue catalogue;
    catalogue.merge(items);
    return catalogue;
}

void CosmeticsCatalogue::merge(const Json& list)
{
    std::map<std::string, Json> byId;
    // The key is copied before the item is emptied: `std::move` is only a cast, and the move
    // itself happens inside `emplace`.
    for (Json& item : items_)
        byId.emplace(std::string(text(item, "id")), std::move(item));
    // Items b and d merged with a list of a and b give a, the new b, d; within one list the last
    // duplicate wins.
    for (const Json& item : list) {
        if (!item.is_object() || text(item, "id").empty()) continue;
        byId.insert_or_assign(std::string(text(item, "id")), item);
    }
    items_.clear();
    for (auto& [id, item] : byId)
        items_.push_back(std::move(item));
}

long CosmeticsCatalogue::findByNameAndType(std::string_view name, std::string_view type) const
{
    // If several items share name and type, the one with the lowest id is found, as the vector is
    // in id order.
    const auto it = std::find_if(items_.begin(), items_.end(),
        [&](const Json& item) { return text(item, "name") == name && text(item, "type") == type; });
    return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
}

} // namespace lantern::contentserver
