#pragma once

#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <typeindex>
#include <vector>

namespace lantern {

/// The consumers of each hand-over point of the data store: a data set, a language map or a
/// step of a group load. Each point carries one payload type, known when the point is declared
/// or fixed by the first typed consumer or declaration. Points with several consumers in a fixed
/// order have named places, which the consumers' subsystems declare; a consumer that names a
/// place runs there, the others run after every named place, each in registration order.
/// Handing over to a point without consumers costs a map look-up.
class HandOverTable {
public:
    /// When a place runs: at every hand-over, or only when the PvP group is loaded.
    enum class Occasion { Always, PvPLoad };
    struct Slot {
        QString name;
        Occasion occasion = Occasion::Always;
    };

    /// Declares a point; without `payload` its type is fixed later by a typed consumer.
    void declare(const QString& point, std::optional<std::type_index> payload = std::nullopt);
    [[nodiscard]] bool isDeclared(const QString& point) const { return m_points.count(point) != 0; }
    /// Fixes the payload type of a point; refuses (and says why in the developer log) an unknown
    /// point or a type other than the one fixed before.
    bool fixPayload(const QString& point, std::type_index payload);
    /// Appends named places to a point, after those declared before; refuses an unknown point or
    /// a name that is declared already.
    bool declarePlaces(const QString& point, const std::vector<Slot>& places);

    /// Adds a consumer; refuses (and says why in the developer log) an unknown point, a payload
    /// of the wrong type or an unknown place.
    bool add(const QString& point, std::type_index payload, const QString& place, std::function<void(const void*)> fn);

    /// Runs the point's consumers with `data`. A PvP load runs only the PvP-load places; every
    /// other hand-over runs all the rest.
    template <class P> void run(const QString& point, const P& data, bool pvpLoad = false) const
    {
        runErased(point, typeid(P), &data, pvpLoad);
    }
    /// The same with a payload whose type is known only at run time.
    void runErased(const QString& point, std::type_index payload, const void* data, bool pvpLoad) const;
    /// The calls `runErased` would make, in its order, each bound to `data` (which must outlive
    /// them), so they can run one at a time.
    [[nodiscard]] std::vector<std::function<void()>> calls(
        const QString& point, std::type_index payload, const void* data, bool pvpLoad) const;
    /// Runs the consumers of a step, a point without payload.
    void runStep(const QString& point) const { runErased(point, typeid(void), nullptr, false); }

    [[nodiscard]] int consumerCount(const QString& point) const;

private:
    struct Consumer {
        int order = 0; // place index; the unnamed ones come after all places
        std::function<void(const void*)> fn;
    };
    struct Point {
        std::optional<std::type_index> payload;
        std::vector<Slot> places;
        std::vector<Consumer> consumers; // kept sorted by order, stable
    };
    Point* find(const QString& point);
    std::map<QString, Point> m_points;
};

} // namespace lantern
