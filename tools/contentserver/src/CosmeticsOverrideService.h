#pragma once

#include "Service.h"

#include <optional>

namespace lantern::contentserver {

/// Serves a cosmetics-major catalogue from outside the tree as the newest copy, so a person can
/// see the app with a catalogue of the game's real size: "app-data/prod/cosmetics-major.json"
/// answers the file, and "cosmetics/cosmetics-version2.json" announces its version as
/// "versionmajor". Hosted only when `ContentServerOptions::cosmeticsMajorFile` is set.
class CosmeticsOverrideService final : public Service {
public:
    explicit CosmeticsOverrideService(ServiceHost& host);

    [[nodiscard]] bool owns(std::string_view key) const override;
    void serve(const ServiceRequest& request, httplib::Response& res) override;

private:
    ServiceHost& host_;
    std::optional<long long> version_; ///< the file's "version", read once at start
};

} // namespace lantern::contentserver
