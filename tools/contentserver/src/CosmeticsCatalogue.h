#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

namespace lantern::contentserver {

class ServiceHost;

/// The cosmetics the item shop and the history endpoint know: the items of one or more catalogue
/// documents ("cosmetics" lists of records with a string "id"), merged by id and kept in id
/// order, so a day's shop drawn from them is the same whatever order the files list them in.
class CosmeticsCatalogue {
public:
    /// Reads `files` in order; an item replaces an earlier one with the same id. Relative names
    /// are looked up in the content tree with its name checks; files that are missing or do not
    /// parse are skipped, so an empty catalogue is possible.
    [[nodiscard]] static CosmeticsCatalogue load(
        const ServiceHost& host, const std::vector<std::filesystem::path>& files);
    /// Builds one from a parsed "cosmetics" list, for tests.
    [[nodiscard]] static CosmeticsCatalogue fromItems(const nlohmann::ordered_json& items);

    [[nodiscard]] const std::vector<nlohmann::ordered_json>& items() const { return items_; }
    /// A text member of an item, or "" when it is absent or not a text.
    [[nodiscard]] static std::string_view text(const nlohmann::ordered_json& item, const char* member);
    /// The index of the item with exactly this name and type, or -1.
    [[nodiscard]] long findByNameAndType(std::string_view name, std::string_view type) const;

private:
    void merge(const nlohmann::ordered_json& list);

    std::vector<nlohmann::ordered_json> items_;
};

} // namespace lantern::contentserver
