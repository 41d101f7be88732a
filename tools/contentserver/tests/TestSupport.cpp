/*
 * Gives the tests a temporary folder that removes itself, an HTTP request over a bare socket, and
 * a strict reader for UTC timestamps.
 */
#include "TestSupport.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <netinet/in.h>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace lantern::contentserver::test {

// `mkdtemp` replaces the X characters in place, so it needs a writable string, which then holds
// the real name.
TempDir::TempDir()
{
    std::string pattern = (fs::temp_directory_path() / "contentserver-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

// The `error_code` overload keeps a failed removal from throwing out of a destructor.
TempDir::~TempDir()
{
    std::error_code ec;
    fs::remove_all(path_, ec);
}

// Makes missing parent folders and replaces an existing file. The stream closes at the end of its
// statement, so the text is written out before the caller continues.
void TempDir::write(const fs::path& relative, std::string_view text) const
{
    const fs::path file = path_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Sends `target` exactly as given, with no client library to encode or tidy it.
RawResponse rawGet(int port, std::string_view target)
{
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    if (sock < 0) return {};
    sockaddr_in addr {};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    RawResponse out;
    if (::connect(sock, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0) {
        // `Connection: close` asks the server to hang up after its answer, which is what ends the
        // receive loop.
        const std::string request
            = "GET " + std::string(target) + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        if (::send(sock, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
            std::string reply;
            char buffer[4096];
            ssize_t n = 0;
            while ((n = ::recv(sock, buffer, sizeof buffer, 0)) > 0)
                reply.append(buffer, static_cast<std::size_t>(n));
            std::istringstream statusLine(reply);
            std::string version;
            statusLine >> version >> out.status;
            if (const auto bodyStart = reply.find("\r\n\r\n"); bodyStart != std::string::npos)
                out.body = reply.substr(bodyStart + 4);
        }
    }
    ::close(sock);
    return out;
}

std::optional<std::chrono::system_clock::time_point> parseIsoUtc(const std::string& text)
{
    std::tm utc {};
    std::istringstream in(text);
    in >> std::get_time(&utc, "%Y-%m-%dT%H:%M:%S");
    char zone = 0;
    // The text must end right after the "Z", so a fraction or a numeric offset gives `nullopt`.
    if (in.fail() || !(in >> zone) || zone != 'Z' || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
    // `timegm` reads the fields as UTC; `mktime` would apply the local time zone.
    return std::chrono::system_clock::from_time_t(timegm(&utc));
}

} // namespace lantern::contentserver::test
