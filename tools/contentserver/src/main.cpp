// lantern-content-server: serves a content tree on loopback for the desktop app and demos.

#include "ContentServer.h"

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <pthread.h>
#include <string>
#include <string_view>

namespace cs = lantern::contentserver;

namespace {

// Runs the content server as a command-line program. The arguments are turned into server options,
// the stop signals are blocked, the server is started and its port printed, and the main thread
// then waits for a signal to stop it. The exit code is 2 for a bad command line, 1 when the start
// throws, and 0 after a normal stop or for the help text.
std::string usage()
{
    // The default address is read from fresh options, so the help follows the real default. Each
    // raw string ends at the first closing bracket followed by a double quote, so the text must
    // not contain that pair.
    return R"(usage: lantern-content-server [options]
  --port N              port to listen on (0, the default, picks a free one)
  --bind ADDR           address to bind (default )"
        + cs::ContentServerOptions {}.bindAddress + R"()
  --content DIR         content tree to serve (default: the tree next to the source)
  --delay PATH=MS       hold requests for PATH for MS milliseconds (repeatable)
  --fail PATH=STATUS    answer PATH with STATUS, or with no answer for "hang" (repeatable)
  --variant PATH=NAME   answer PATH with a named variant, e.g. "garbage" (repeatable)
  --shop-api-key KEY    the "x-api-key" the item shop accepts (default: the app's default
                        setting "shopApiKey")
  --shop-catalogue FILE one more catalogue the shop sells from, after the default ones (repeatable)
  --cosmetics-major FILE serve FILE as the newest cosmetics-major set and sell from it
  --push-keepalive S    seconds a push stream stays silent before a keepalive event (default 30)
  --push-debug S        publish a "DebugTopic" message every S seconds (default 0: never)
  --quiet               no request log on stderr
Prints "LISTENING <port>" on stdout once ready. While running:
  POST /__control/fail?path=PATH&status=STATUS|hang
  POST /__control/delay?path=PATH&ms=MS
  POST /__control/variant?path=PATH&name=NAME
  POST /__control/clear[?path=PATH]
  POST /__control/reset
(send an empty body, e.g. curl -d '', so the request carries a Content-Length)
)";
}

// Accepts a whole decimal number from 0 up to the largest int. "80x" stops before the end, "-1" is
// negative, and empty or overflowing text sets `ec`; all of these give nullopt.
std::optional<int> parseNumber(std::string_view text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

/// Splits "PATH=VALUE" at its last '=', so a path never loses part of itself to the value.
std::optional<std::pair<std::string, std::string>> splitAssignment(std::string_view text)
{
    // "a=b=5" gives "a=b" and "5". An empty path or an empty value, as in "=5" or "a=", is
    // refused.
    const auto eq = text.rfind('=');
    if (eq == std::string_view::npos || eq == 0 || eq + 1 == text.size()) return std::nullopt;
    return std::pair { std::string(text.substr(0, eq)), std::string(text.substr(eq + 1)) };
}

struct CommandLine {
    cs::ContentServerOptions options;
    bool quiet = false;
};

/// Fills `line` from the arguments; prints the problem and returns false on a bad one.
bool parseCommandLine(int argc, char** argv, CommandLine& line)
{
    // Defaults go in before the loop so that the arguments can replace them. The shipped catalogue
    // is put at the front, and each --shop-catalogue is added at the end.
    line.options.contentRoot = LANTERN_CONTENT_SERVER_DEFAULT_CONTENT;
    line.options.shopApiKey = LANTERN_CONTENT_SERVER_SHOP_API_KEY;
    line.options.shopCatalogues.insert(line.options.shopCatalogues.begin(), LANTERN_CONTENT_SERVER_SHIPPED_CATALOGUE);
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Returns false so that a caller can write `return fail(...)`. `arg` still names the
        // option after its value has been read, so the message shows the option.
        const auto fail = [&](std::string_view why) {
            std::cerr << "lantern-content-server: " << arg << ": " << why << "\n" << usage();
            return false;
        };

        if (arg == "--help" || arg == "-h") {
            std::cout << usage();
            // Ends the program from inside the parser, so arguments after the help option are not
            // checked, while a bad one before it has already failed.
            std::exit(0);
        }
        if (arg == "--quiet") {
            line.quiet = true;
            continue;
        }
        // Each option listed here needs its own branch below, except --fail, which is the final
        // else. One added here without a branch would be read as a failure rule.
        static constexpr std::string_view kWithValue[]
            = { "--port", "--bind", "--content", "--delay", "--fail", "--variant", "--shop-api-key", "--shop-catalogue",
                  "--push-keepalive", "--push-debug", "--cosmetics-major" };
        if (std::find(std::begin(kWithValue), std::end(kWithValue), arg) == std::end(kWithValue))
            return fail("unknown option");
        if (i + 1 >= argc) return fail("needs a value");
        // Moves `i` on as well, so the value is not read as an option on the next round.
        const std::string_view v = argv[++i];
        if (arg == "--port") {
            const auto port = parseNumber(v);
            // 0 passes and asks for a free port; 65535 is the highest port number.
            if (!port || *port > 65535) return fail("not a port number");
            line.options.port = *port;
        } else if (arg == "--bind") {
            line.options.bindAddress = std::string(v);
        } else if (arg == "--content") {
            line.options.contentRoot = std::string(v);
        } else if (arg == "--delay") {
            const auto pair = splitAssignment(v);
            // A missing '=' and a bad number both leave `ms` empty, so one check covers both and
            // `pair` is known to be set after it.
            const auto ms = pair ? parseNumber(pair->second) : std::nullopt;
            if (!ms) return fail("expected PATH=MS");
            // Assigning by path means that the last --delay for the same path wins; variants and
            // failures work the same way.
            line.options.delays[pair->first] = std::chrono::milliseconds(*ms);
        } else if (arg == "--shop-api-key") {
            line.options.shopApiKey = std::string(v);
        } else if (arg == "--cosmetics-major") {
            line.options.cosmeticsMajorFile = std::string(v);
        } else if (arg == "--shop-catalogue") {
            line.options.shopCatalogues.emplace_back(std::string(v));
        } else if (arg == "--push-keepalive" || arg == "--push-debug") {
            const auto seconds = parseNumber(v);
            // 0 is refused for the keepalive alone; for the debug interval it means never.
            if (!seconds || (arg == "--push-keepalive" && *seconds == 0)) return fail("expected a number of seconds");
            (arg == "--push-keepalive" ? line.options.pushKeepalive : line.options.pushDebugInterval)
                = std::chrono::seconds(*seconds);
        } else if (arg == "--variant") {
            const auto pair = splitAssignment(v);
            if (!pair) return fail("expected PATH=NAME");
            line.options.variants[pair->first] = pair->second;
        } else {
            // FailureRule::parse decides which values count, so a status it does not accept is
            // reported like a missing '='.
            const auto pair = splitAssignment(v);
            const auto rule = pair ? cs::FailureRule::parse(pair->second) : std::nullopt;
            if (!rule) return fail("expected PATH=STATUS or PATH=hang");
            line.options.failures[pair->first] = *rule;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    CommandLine line;
    if (!parseCommandLine(argc, argv, line)) return 2;
    // The log goes to stderr, which leaves stdout to the LISTENING line.
    if (!line.quiet) line.options.requestLog = [](const std::string& entry) { std::cerr << entry << std::endl; };

    // Block the stop signals before any thread starts, so only the sigwait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit the signal mask of the thread that creates them, so this has to come
    // before the server is started.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN); // a client that hangs up must not end the server

    // Has to read the key before the options are moved into the server below. It is only a
    // warning, as the other paths work without the shop.
    if (line.options.shopApiKey.empty())
        std::cerr << "lantern-content-server: no shop API key: shop/api/shop refuses every request until "
                     "--shop-api-key gives one (and the app sends it as its \"shopApiKey\" setting)\n";
    cs::ContentServer server(std::move(line.options));
    try {
        const int port = server.start();
        // The port printed is the one start() returns, as the option may have been 0. std::endl
        // flushes, so a program reading stdout through a pipe sees the line at once.
        std::cout << "LISTENING " << port << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "lantern-content-server: " << e.what() << "\n";
        return 1;
    }

    int received = 0;
    // sigwait needs the signals blocked. One that arrives during the start stays pending and is
    // taken here at once, so an early Ctrl-C is not lost.
    sigwait(&stopSignals, &received);
    // Stops the server in ordinary code on the main thread, not in a signal handler, where locking
    // and joining threads are not allowed.
    server.stop();
    return 0;
}
