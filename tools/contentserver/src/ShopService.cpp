/*
 * Answers the item-shop path with a JSON document built anew for each accepted request. A request
 * passes the method check, the key check and the "status" variant before any catalogue is loaded.
 * The shop is then planned for the current UTC day, joined with its sales history, and changed if
 * the variant asks for it. Apart from a wrong method, failures are sent with HTTP status 200 and
 * carry their real code in the body.
 */
#include "ShopService.h"

#include "CosmeticsCatalogue.h"
#include "Replies.h"
#include "ShopCalendar.h"
#include "UtcText.h"

namespace lantern::contentserver {

namespace {

    using Json = nlohmann::ordered_json;

    constexpr std::string_view kShopPath = "shop/api/shop";

    Json failure(int status, std::string_view error)
    {
        return Json { { "status", status }, { "error", error } };
    }

    /// Compares without stopping at the first difference, so the time taken says nothing about how
    /// much of a guessed key was right.
    bool sameKey(std::string_view given, std::string_view expected)
    {
        // The loop runs over `given` alone, so a length mismatch has to be recorded first. For
        // "ab" against "abc" the loop finds no difference, and only this starting 1 makes the keys
        // unequal.
        unsigned difference = given.size() == expected.size() ? 0u : 1u;
        for (std::size_t i = 0; i < given.size(); ++i)
            difference |= static_cast<unsigned char>(given[i])
                ^ static_cast<unsigned char>(i < expected.size() ? expected[i] : 0);
        return difference == 0;
    }

    Json itemWithHistory(const Json& item, const std::vector<std::chrono::sys_days>& days)
    {
        Json out = item;
        Json dates = Json::array();
        for (auto it = days.rbegin(); it != days.rend(); ++it) // newest first, as the provider lists them
            dates.push_back(utcDate(*it));
        // `days` comes oldest first, so its last entry is the latest sale. For an item of today's
        // shop that is today, and `occurrences` is at least 1.
        out["history"] = Json {
            { "occurrences", days.size() },
            { "lastSeen", days.empty() ? std::string() : utcDate(days.back()) },
            { "dates", std::move(dates) },
        };
        return out;
    }

} // namespace

ShopService::ShopService(ServiceHost& host)
    : host_(host)
{
}

bool ShopService::owns(std::string_view key) const
{
    return key == kShopPath;
}

void ShopService::serve(const ServiceRequest& request, httplib::Response& res)
{
    if (request.http.method != "GET") return answerWrongMethod(res, "GET");
    if (!request.http.has_header("x-api-key")) return answerJson(res, 200, failure(401, "Missing API key."));
    if (!sameKey(request.http.get_header_value("x-api-key"), host_.options().shopApiKey))
        return answerJson(res, 200, failure(401, "Invalid API key."));
    // Tested after the key, so a bad key still gets 401 under this variant.
    if (request.variant == "status")
        return answerJson(res, 200, failure(503, "The shop is being rotated, try again in a minute."));

    auto shop = shopFor(host_.now());
    if (!shop) return answerJson(res, 200, failure(503, "No catalogue to sell from."));
    // The variant is one whole name, so at most one of these two changes applies; a name not known
    // here gets the normal shop.
    if (request.variant == "hostile") makeShopHostile(*shop);
    if (request.variant == "empty") (*shop)["data"]["sections"] = Json::array();
    answerJson(res, 200, *shop);
}

std::optional<Json> ShopService::shopFor(std::chrono::system_clock::time_point now) const
{
    // `catalogue` refers into what `loaded` holds, and the calendar keeps a reference to it as
    // well, so `loaded` must stay in scope until the document is built.
    const auto loaded = catalogues_.get(host_, host_.options().shopCatalogues);
    const CosmeticsCatalogue& catalogue = *loaded;
    const ShopCalendar calendar(catalogue);
    if (!calendar.canSell()) return std::nullopt;
    const auto today = std::chrono::floor<std::chrono::days>(now);
    const ShopDayPlan plan = calendar.plan(today);
    // This plans all 365 days again on each call, today among them. That is why `sales.at` below
    // finds every index of today's plan.
    const auto sales = calendar.salesUpTo(today);

    const auto itemsOf = [&](const std::vector<std::size_t>& indexes) {
        Json list = Json::array();
        for (const std::size_t i : indexes)
            list.push_back(itemWithHistory(catalogue.items()[i], sales.at(i)));
        return list;
    };
    Json sections = Json::array();
    // Sections carry only ids; the full records stand in `featured` and `daily`, where a client
    // has to look them up.
    for (const ShopSectionPlan& section : plan.sections) {
        Json ids = Json::array();
        for (const std::size_t i : section.items)
            ids.push_back(CosmeticsCatalogue::text(catalogue.items()[i], "id"));
        sections.push_back(Json {
            { "displayName", section.displayName }, { "sortOrder", section.sortOrder }, { "items", std::move(ids) } });
    }
    Json data;
    data["date"] = utcDate(today);
    data["featured"] = itemsOf(plan.featured);
    data["daily"] = itemsOf(plan.daily);
    data["sections"] = std::move(sections);
    return Json { { "status", 200 }, { "data", std::move(data) } };
}

void makeShopHostile(Json& shop)
{
    // The members looked up here must already exist. An ordered_json object keeps its members in a
    // vector, so a lookup that inserts one could move the others and leave these references
    // dangling.
    Json& data = shop["data"];
    Json& featured = data["featured"];
    Json& daily = data["daily"];
    Json& sections = data["sections"];
    // The edits below index up to featured[2], daily[0] and sections[1]. A smaller shop is left
    // wholly unchanged rather than half edited.
    if (featured.size() < 3 || daily.empty() || sections.size() < 2) return;

    // Items without pictures: no images at all, an empty icon, every address "false".
    featured[1].erase("images");
    featured[2]["images"]["icon"] = "";
    daily[0]["images"] = Json { { "icon", "false" }, { "png", "false" }, { "featured", "false" } };
    // The same record twice, and a record with nothing but its id and name.
    daily.push_back(featured[0]);
    // This id is in no catalogue lookup; the record exists only here and is listed by a section
    // below.
    daily.push_back(Json { { "id", "bare_item_0001" }, { "name", "Bare Item" } });

    // Copied into a string because it is used in three places, after which the sections array is
    // shifted.
    const std::string firstId = featured[0]["id"];
    sections[1]["items"].push_back(firstId); // already listed by the first section
    sections[1]["items"].push_back("bare_item_0001");
    Json vault { { "displayName", "Mystery Vault" }, { "sortOrder", 0 },
        { "items", Json::array({ "does_not_exist_0001", "", firstId }) } };
    // Inserted after sections[1] was edited, so that section moves to index 2 and the first one
    // stays in front.
    sections.insert(sections.begin() + 1, std::move(vault));
    sections.push_back(Json { { "displayName", "Coming Soon" }, { "sortOrder", 1 }, { "items", Json::array() } });
}

} // namespace lantern::contentserver
