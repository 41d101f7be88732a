#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lantern::contentserver::test {

/// A fresh folder under the system's temporary directory, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    /// Writes `text` to `relative`, creating its folders.
    void write(const std::filesystem::path& relative, std::string_view text) const;

private:
    std::filesystem::path path_;
};

struct RawResponse {
    int status = 0; ///< 0 when no status line came back
    std::string body;
};

/// Sends `target` byte for byte as the request target of a GET to 127.0.0.1:port, so a test can
/// send names that an HTTP client library would normalise or encode first.
[[nodiscard]] RawResponse rawGet(int port, std::string_view target);

/// Reads "YYYY-MM-DDTHH:MM:SSZ".
[[nodiscard]] std::optional<std::chrono::system_clock::time_point> parseIsoUtc(const std::string& text);

} // namespace lantern::contentserver::test
