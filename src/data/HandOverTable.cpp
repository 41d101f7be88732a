#include "data/HandOverTable.h"

#include "platform/Log.h"

#include <algorithm>

namespace lantern {

void HandOverTable::declare(const QString& point, std::type_index payload, std::vector<Slot> places)
{
    Point& p = m_points[point];
    p.payload = payload;
    p.places = std::move(places);
}

bool HandOverTable::add(
    const QString& point, std::type_index payload, const QString& slot, std::function<void(const void*)> fn)
{
    const auto it = m_points.find(point);
    if (it == m_points.end()) {
        Log::error(QStringLiteral("data"), QStringLiteral("No data hand-over named ") + point);
        return false;
    }
    Point& p = it->second;
    if (p.payload != payload) {
        Log::error(QStringLiteral("data"), QStringLiteral("Wrong record type for the consumer of ") + point);
        return false;
    }
    int order = int(p.places.size());
    if (!slot.isEmpty()) {
        const auto s = std::find_if(p.places.begin(), p.places.end(), [&](const Slot& x) { return x.name == slot; });
        if (s == p.places.end()) {
            Log::error(QStringLiteral("data"), QStringLiteral("No slot ") + slot + QStringLiteral(" in ") + point);
            return false;
        }
        order = int(s - p.places.begin());
    }
    // Insert after every consumer of the same or an earlier place: registration order within a place.
    const auto at = std::upper_bound(
        p.consumers.begin(), p.consumers.end(), order, [](int o, const Consumer& c) { return o < c.order; });
    p.consumers.insert(at, Consumer { order, std::move(fn) });
    return true;
}

void HandOverTable::runErased(const QString& point, std::type_index payload, const void* data, bool pvpLoad) const
{
    const auto it = m_points.find(point);
    if (it == m_points.end()) {
        return;
    }
    const Point& p = it->second;
    if (p.payload != payload) {
        Log::error(QStringLiteral("data"), QStringLiteral("Wrong record type handed over to ") + point);
        return;
    }
    // A copy, so that a consumer that registers another one while it runs does not disturb this run.
    const std::vector<Consumer> consumers = p.consumers;
    for (const Consumer& c : consumers) {
        const bool pvpSlot = c.order < int(p.places.size()) && p.places[size_t(c.order)].occasion == Occasion::PvPLoad;
        if (pvpSlot == pvpLoad) {
            c.fn(data);
        }
    }
}

int HandOverTable::consumerCount(const QString& point) const
{
    const auto it = m_points.find(point);
    return it == m_points.end() ? 0 : int(it->second.consumers.size());
}

} // namespace lantern
