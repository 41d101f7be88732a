#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lantern::contentserver {

/// splitmix64: small, fast and the same on every platform, unlike the standard distributions, so
/// a seed gives the same generated document whatever the compiler.
class Rng {
public:
    explicit Rng(std::uint64_t seed)
        : state_(seed)
    {
    }

    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9e37'79b9'7f4a'7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58'476d'1ce4'e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d0'49bb'1331'11ebULL;
        return z ^ (z >> 31);
    }
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }
    int between(int lo, int hi) { return lo + static_cast<int>(below(static_cast<std::size_t>(hi - lo + 1))); }

    template <typename T> const T& pick(const std::vector<T>& items) { return items[below(items.size())]; }

private:
    std::uint64_t state_;
};

/// FNV-1a: a stable seed from a text, the same in every run and on every platform.
[[nodiscard]] constexpr std::uint64_t stableHash(std::string_view text)
{
    std::uint64_t h = 0xcbf2'9ce4'8422'2325ULL;
    for (const char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100'0000'01b3ULL;
    }
    return h;
}

} // namespace lantern::contentserver
