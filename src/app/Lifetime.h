#pragma once

#include <memory>
#include <vector>

namespace lantern {

/// Owns what the wiring made for as long as the app runs, and destroys it in reverse order of
/// creation, so that nothing outlives what it was built on.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime()
    {
        while (!m_owned.empty()) {
            m_owned.pop_back();
        }
    }

    template <class T> T& keep(std::unique_ptr<T> owned)
    {
        T& kept = *owned;
        m_owned.push_back(std::shared_ptr<void>(std::move(owned)));
        return kept;
    }

private:
    std::vector<std::shared_ptr<void>> m_owned;
};

} // namespace lantern
