#pragma once

#include "Service.h"

#include <string_view>

namespace lantern::contentserver {

/// The maker's news document at "app-data/prod/news.json": the content tree's copy when there
/// is one, otherwise a small built-in document with every article type, an unknown type, an
/// article without message, official videos for three rows of cells and both curated video
/// lists, so the news and video panels have something to show before a generated document exists.
class NewsService final : public Service {
public:
    explicit NewsService(ServiceHost& host);

    [[nodiscard]] bool owns(std::string_view key) const override;
    void serve(const ServiceRequest& request, httplib::Response& res) override;

    /// The built-in document.
    [[nodiscard]] static std::string_view fallbackDocument();

private:
    ServiceHost& host_;
};

} // namespace lantern::contentserver
