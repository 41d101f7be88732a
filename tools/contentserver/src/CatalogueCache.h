#pragma once

#include "CosmeticsCatalogue.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

namespace lantern::contentserver {

class ServiceHost;

/// Keeps the catalogue last loaded from a list of files and loads it again only when one of them
/// has changed (time or size) or appeared, so a catalogue of the game's real size is parsed once
/// rather than on every shop or history request. Thread-safe.
class CatalogueCache {
public:
    [[nodiscard]] std::shared_ptr<const CosmeticsCatalogue> get(
        const ServiceHost& host, const std::vector<std::filesystem::path>& files);

private:
    struct Stamp {
        std::filesystem::file_time_type time {};
        std::uintmax_t size = 0;
        bool present = false;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };

    std::mutex mutex_;
    std::vector<Stamp> stamps_;
    std::shared_ptr<const CosmeticsCatalogue> catalogue_;
};

} // namespace lantern::contentserver
