/*
 * Stamps each file with its time and size and reloads the catalogue when the list of stamps
 * differs from the last one. Relative names are looked up through the host, and a file that cannot
 * be found or read gets a blank stamp, so its appearing later counts as a change. Callers share
 * the loaded object and keep theirs after a reload.
 */
#include "CatalogueCache.h"

#include "Service.h"

namespace fs = std::filesystem;

namespace lantern::contentserver {

std::shared_ptr<const CosmeticsCatalogue> CatalogueCache::get(
    const ServiceHost& host, const std::vector<fs::path>& files)
{
    std::vector<Stamp> stamps;
    for (const fs::path& name : files) {
        fs::path file = name;
        if (name.is_relative()) {
            const auto found = host.findContent(name.generic_string());
            if (found.verdict != ContentPathResolver::Verdict::Found) {
                stamps.emplace_back();
                continue;
            }
            file = found.file;
        }
        std::error_code timeError, sizeError;
        Stamp stamp { fs::last_write_time(file, timeError), fs::file_size(file, sizeError), true };
        stamps.push_back(timeError || sizeError ? Stamp {} : stamp);
    }
    std::lock_guard lock(mutex_);
    // The stamps were taken before the load, so a file modified while it is being parsed differs
    // at the next call.
    if (!catalogue_ || stamps != stamps_) {
        catalogue_ = std::make_shared<const CosmeticsCatalogue>(CosmeticsCatalogue::load(host, files));
        stamps_ = std::move(stamps);
    }
    return catalogue_;
}

} // namespace lantern::contentserver
