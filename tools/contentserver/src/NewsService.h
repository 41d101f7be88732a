#pragma once

#include "Service.h"

#include <string_view>

namespace lantern::contentserver {

/// The maker's news document at "app-data/prod/news.json": the content tree's copy (written by
/// the data generator), or 404 when the tree has none.
class NewsService final : public Service {
public:
    explicit NewsService(ServiceHost& host);

    [[nodiscard]] bool owns(std::string_view key) const override;
    void serve(const ServiceRequest& request, httplib::Response& res) override;

private:
    ServiceHost& host_;
};

} // namespace lantern::contentserver
