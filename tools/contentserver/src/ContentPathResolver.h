#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lantern::contentserver {

/// Turns a request path into a file inside the content tree, or says why it must not be served.
/// Nothing a client sends can name a file outside the tree: malformed names are refused before
/// the file system is asked, and symbolic links are followed only when they stay inside.
class ContentPathResolver {
public:
    enum class Verdict {
        Found, ///< `file` is a regular file inside the tree
        Invalid, ///< the name itself is not acceptable (traversal, absolute, control chars...)
        OutsideTree, ///< the name is fine but resolves (through a link) outside the tree
        NotFound, ///< nothing servable by that name
    };

    struct Result {
        Verdict verdict = Verdict::NotFound;
        std::filesystem::path file;
    };

    /// @throws std::filesystem::filesystem_error when `root` does not exist.
    explicit ContentPathResolver(const std::filesystem::path& root);

    /// `key` is a request path without query and without its leading '/' (see `requestKey`).
    [[nodiscard]] Result resolve(std::string_view key) const;

    /// True when every segment of `key` is a plain file or folder name.
    [[nodiscard]] static bool isAcceptableName(std::string_view key);

    [[nodiscard]] const std::filesystem::path& root() const { return root_; }

private:
    [[nodiscard]] bool insideRoot(const std::filesystem::path& canonical) const;

    std::filesystem::path root_;
};

/// The form under which a path is looked up in the file tree, the routes and the switch tables:
/// without the query and without one leading '/', so "/a/b.json?t=1" and "a/b.json" are one key.
[[nodiscard]] std::string requestKey(std::string_view path);

} // namespace lantern::contentserver
