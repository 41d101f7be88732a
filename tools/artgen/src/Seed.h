#pragma once

#include <QString>
#include <cstdint>

namespace artgen {

/// Deterministic randomness for one picture: seeded from the picture's name, so every run draws
/// the same picture and two names rarely draw the same one. Uses its own arithmetic instead of
/// the standard distributions, whose results differ between library versions.
class Seed {
public:
    explicit Seed(const QString& name)
    {
        std::uint64_t h = 1469598103934665603ull; // FNV-1a over the UTF-8 bytes
        for (const char c : name.toUtf8()) {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ull;
        }
        state_ = h;
    }

    /// The next 64 random bits (splitmix64).
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }

    /// A whole number in [0, n).
    int pick(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

    /// A real number in [lo, hi).
    double range(double lo, double hi)
    {
        const double unit = static_cast<double>(next() >> 11) / static_cast<double>(1ull << 53);
        return lo + (hi - lo) * unit;
    }

private:
    std::uint64_t state_;
};

} // namespace artgen
