#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <typeindex>
#include <vector>

namespace lantern {

/// The consumers of each hand-over point of the data store: a data set, a language map or a
/// step of a group load. Each point carries one payload type. Points with several consumers in a
/// fixed order name their places; a consumer that names a slot runs at that slot's place, the
/// others run after every named slot, each in registration order. Handing over to a point
/// without consumers costs a map look-up.
class HandOverTable {
public:
    /// When a slot runs: at every hand-over, or only when the PvP group is loaded.
    enum class Occasion { Always, PvPLoad };
    struct Slot {
        QString name;
        Occasion occasion = Occasion::Always;
    };

    void declare(const QString& point, std::type_index payload, std::vector<Slot> places = {});
    [[nodiscard]] bool isDeclared(const QString& point) const { return m_points.count(point) != 0; }

    /// Adds a consumer; refuses (and says why in the developer log) an unknown point, a payload
    /// of the wrong type or an unknown slot.
    bool add(const QString& point, std::type_index payload, const QString& slot, std::function<void(const void*)> fn);

    /// Runs the point's consumers for `data` (a pointer to the payload). A PvP load runs only the
    /// PvP-load places; every other hand-over runs all the rest.
    void run(const QString& point, const void* data, bool pvpLoad = false) const;

    template <class P> void run(const QString& point, const P& data, bool pvpLoad = false) const
    {
        run(point, static_cast<const void*>(&data), pvpLoad);
    }

    [[nodiscard]] int consumerCount(const QString& point) const;

private:
    struct Consumer {
        int order = 0; // slot index; the unnamed ones come after all places
        std::function<void(const void*)> fn;
    };
    struct Point {
        std::type_index payload = typeid(void);
        std::vector<Slot> places;
        std::vector<Consumer> consumers; // kept sorted by order, stable
    };
    std::map<QString, Point> m_points;
};

} // namespace lantern
