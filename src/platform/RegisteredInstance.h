#pragma once

namespace lantern {

/// The process-wide entry point that some classes offer (`GetInstance`): it reaches the one
/// object the composition root made and registered, never one the class made by itself. The
/// object unregisters itself when it goes, so a test that builds a second app finds that one.
template <class T> class RegisteredInstance {
public:
    /// Makes `object` the instance; the composition root calls this once it has made it.
    static void registerInstance(T* object) { slot() = object; }
    /// Forgets `object` if it is the registered one.
    static void unregister(const T* object)
    {
        if (slot() == object) {
            slot() = nullptr;
        }
    }
    [[nodiscard]] static T* instance() { return slot(); }

private:
    static T*& slot()
    {
        static T* registered = nullptr;
        return registered;
    }
};

} // namespace lantern
