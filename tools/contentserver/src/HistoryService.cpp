/*
 * Answers a POST that names a cosmetic with its sales so far, by finding its index in the
 * catalogue and looking that index up in a calendar computed from the same catalogue. The two must
 * share one catalogue, since the index means nothing in another.
 */
#include "HistoryService.h"

#include "CosmeticsCatalogue.h"
#include "Replies.h"
#include "ShopCalendar.h"
#include "UtcText.h"

namespace lantern::contentserver {

namespace {

    using Json = nlohmann::ordered_json;

    constexpr std::string_view kHistoryPath = "web/api/history";

} // namespace

HistoryService::HistoryService(ServiceHost& host)
    : host_(host)
{
}

bool HistoryService::owns(std::string_view key) const
{
    return key == kHistoryPath;
}

void HistoryService::serve(const ServiceRequest& request, httplib::Response& res)
{
    if (request.http.method != "POST") return answerWrongMethod(res, "POST");
    const auto body = readJsonObject(request.http, res);
    if (!body) return;
    const auto name = stringMember(*body, "name");
    const auto type = stringMember(*body, "type");
    if (!name || !type)
        return answerJson(res, 400, { { "error", "The body needs string members \"name\" and \"type\"" } });

    const auto loaded = catalogues_.get(host_, host_.options().shopCatalogues);
    const CosmeticsCatalogue& catalogue = *loaded;
    const long index = catalogue.findByNameAndType(*name, *type);
    // An unknown item gets an empty object, while a known item that was never sold gets an empty
    // "lastSeen" and 0 occurrences.
    if (index < 0) return answerJson(res, 200, Json::object());

    const ShopCalendar calendar(catalogue);
    // Sales count up to the current UTC day, with the server's clock offset included.
    const auto sales = calendar.salesUpTo(std::chrono::floor<std::chrono::days>(host_.now()));
    const auto sold = sales.find(static_cast<std::size_t>(index));
    Json answer;
    answer["name"] = *name;
    answer["type"] = *type;
    // The last entry is taken as the latest sale, so this relies on each item's sales running from
    // oldest to newest.
    answer["lastSeen"] = sold == sales.end() ? std::string() : isoUtc(sold->second.back());
    answer["occurrences"] = sold == sales.end() ? 0 : sold->second.size();
    answerJson(res, 200, answer);
}

} // namespace lantern::contentserver
