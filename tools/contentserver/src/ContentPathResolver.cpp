/*
 * Maps a request key to a regular file in two stages: the name is checked as text, then the path
 * is made canonical, which follows links, and compared with the canonical root. Both sides must be
 * canonical for that comparison to mean anything.
 */
#include "ContentPathResolver.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace lantern::contentserver {

ContentPathResolver::ContentPathResolver(const fs::path& root)
    : root_(fs::canonical(root))
{
}

bool ContentPathResolver::isAcceptableName(std::string_view key)
{
    if (key.empty()) return false;
    const auto badChar = [](unsigned char c) { return c < 0x20 || c == 0x7f || c == '\\' || c == ':'; };
    if (std::any_of(key.begin(), key.end(), badChar)) return false;
    // Splitting on '/' also refuses a leading '/' (an absolute name) and doubled slashes as
    // empty segments; a leading '.' covers "..", "." and hidden files in one rule.
    std::size_t start = 0;
    // The bound includes the size so that a trailing '/' is refused too: for "a/" the second round
    // starts at 2 and finds an empty segment.
    while (start <= key.size()) {
        const std::size_t end = std::min(key.find('/', start), key.size());
        const std::string_view segment = key.substr(start, end - start);
        if (segment.empty() || segment.front() == '.') return false;
        start = end + 1;
    }
    return true;
}

bool ContentPathResolver::insideRoot(const fs::path& canonical) const
{
    // Compares whole path components rather than characters, so a root of /srv/tree does not
    // contain /srv/tree2/x.
    const auto [rootEnd, _] = std::mismatch(root_.begin(), root_.end(), canonical.begin(), canonical.end());
    return rootEnd == root_.end();
}

ContentPathResolver::Result ContentPathResolver::resolve(std::string_view key) const
{
    if (key.empty()) return { Verdict::NotFound, {} };
    if (!isAcceptableName(key)) return { Verdict::Invalid, {} };

    std::error_code ec;
    const fs::path canonical = fs::canonical(root_ / fs::path(std::string(key)), ec);
    if (ec) return { Verdict::NotFound, {} };
    if (!insideRoot(canonical)) return { Verdict::OutsideTree, {} };
    if (!fs::is_regular_file(canonical, ec)) return { Verdict::NotFound, {} };
    return { Verdict::Found, canonical };
}

std::string requestKey(std::string_view path)
{
    path = path.substr(0, path.find('?'));
    // Removes a single '/', so "//a" becomes "/a", which isAcceptableName then refuses.
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    return std::string(path);
}

} // namespace lantern::contentserver
