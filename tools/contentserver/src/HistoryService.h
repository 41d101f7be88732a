#pragma once

#include "CatalogueCache.h"
#include "Service.h"

namespace lantern::contentserver {

/// The sibling web site's cosmetic-history endpoint at "web/api/history" (POST with a JSON
/// `name` and `type`): how often and when last a catalogue item was in the shop, from the same
/// calendar as the item shop. An item the catalogue does not know gets an empty object.
class HistoryService final : public Service {
public:
    explicit HistoryService(ServiceHost& host);

    [[nodiscard]] bool owns(std::string_view key) const override;
    void serve(const ServiceRequest& request, httplib::Response& res) override;

private:
    ServiceHost& host_;
    CatalogueCache catalogues_;
};

} // namespace lantern::contentserver
