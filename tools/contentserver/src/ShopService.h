#pragma once

#include "CatalogueCache.h"
#include "Service.h"

#include <nlohmann/json.hpp>

namespace lantern::contentserver {

/// The outside item-shop API at "shop/api/shop": today's shop drawn from the served cosmetics
/// catalogue, for requests that carry the expected "x-api-key". A refused key, like every
/// failure of the provider, is told by the `status` member of a 200 answer.
///
/// Variants: "hostile" (unknown and duplicate ids, items without pictures, an empty section),
/// "status" (a non-200 `status` with a valid key), "empty" (no sections).
class ShopService final : public Service {
public:
    explicit ShopService(ServiceHost& host);

    [[nodiscard]] bool owns(std::string_view key) const override;
    void serve(const ServiceRequest& request, httplib::Response& res) override;

    /// The shop of the UTC day that holds `now`, or nullopt when the catalogue sells nothing.
    [[nodiscard]] std::optional<nlohmann::ordered_json> shopFor(std::chrono::system_clock::time_point now) const;

private:
    ServiceHost& host_;
    mutable CatalogueCache catalogues_;
};

/// Adds the hostile answers a client must survive to a shop document.
void makeShopHostile(nlohmann::ordered_json& shop);

} // namespace lantern::contentserver
