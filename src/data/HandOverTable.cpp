/*
 * Routes data sets to the consumers registered under named hand-over points. The data travels as
 * an untyped pointer, and a type index compared at registration and again at each run stands in
 * for the lost static type. Each consumer carries an order, the index of its place or the number
 * of places if it named none, and the list stays sorted by it. A run first binds the consumers
 * that match the occasion and then calls them, so a point has to be declared before consumers can
 * join it.
 */
#include "data/HandOverTable.h"

#include "platform/Log.h"

#include <algorithm>

namespace lantern {
namespace {
    const QString kCategory = QStringLiteral("data");
}

// Declaring a point again replaces only its payload type; places and consumers stay. Without a
// type the point is open, and the first fixPayload or successful add settles it.
void HandOverTable::declare(const QString& point, std::optional<std::type_index> payload)
{
    m_points[point].payload = payload;
}

HandOverTable::Point* HandOverTable::find(const QString& point)
{
    const auto it = m_points.find(point);
    if (it == m_points.end()) {
        Log::error(kCategory, QStringLiteral("No data hand-over named ") + point);
        return nullptr;
    }
    return &it->second;
}

bool HandOverTable::fixPayload(const QString& point, std::type_index payload)
{
    Point* p = find(point);
    if (!p) {
        return false;
    }
    if (p->payload && *p->payload != payload) {
        Log::error(kCategory, QStringLiteral("Wrong record type for the consumer of ") + point);
        return false;
    }
    p->payload = payload;
    return true;
}

bool HandOverTable::declarePlaces(const QString& point, const std::vector<Slot>& places)
{
    Point* p = find(point);
    if (!p) {
        return false;
    }
    // Names are checked against the existing places before anything changes, so a refused call
    // leaves the point as it was.
    for (const Slot& slot : places) {
        const bool known
            = std::any_of(p->places.begin(), p->places.end(), [&](const Slot& x) { return x.name == slot.name; });
        if (known || slot.name.isEmpty()) {
            Log::error(kCategory, QStringLiteral("Place ") + slot.name + QStringLiteral(" declared twice in ") + point);
            return false;
        }
    }
    // Consumers already waiting after the places stay after them.
    const int added = int(places.size());
    // An order equal to the old place count means "no place" and must keep meaning that. With 2
    // places and 3 added, a waiting consumer moves from 2 to 5, while one in place 1 keeps its
    // order.
    for (Consumer& c : p->consumers) {
        if (c.order >= int(p->places.size())) {
            c.order += added;
        }
    }
    p->places.insert(p->places.end(), places.begin(), places.end());
    return true;
}

bool HandOverTable::add(
    const QString& point, std::type_index payload, const QString& slot, std::function<void(const void*)> fn)
{
    const auto it = m_points.find(point);
    if (it == m_points.end()) {
        Log::error(kCategory, QStringLiteral("No data hand-over named ") + point);
        return false;
    }
    Point& p = it->second;
    if (p.payload && *p.payload != payload) {
        Log::error(kCategory, QStringLiteral("Wrong record type for the consumer of ") + point);
        return false;
    }
    int order = int(p.places.size());
    if (!slot.isEmpty()) {
        const auto s = std::find_if(p.places.begin(), p.places.end(), [&](const Slot& x) { return x.name == slot; });
        if (s == p.places.end()) {
            Log::error(kCategory, QStringLiteral("No slot ") + slot + QStringLiteral(" in ") + point);
            return false;
        }
        order = int(s - p.places.begin());
    }
    // Set only after the slot was found, so a refused registration does not settle the type of an
    // open point.
    p.payload = payload;
    // Insert after every consumer of the same or an earlier place: registration order within a place.
    const auto at = std::upper_bound(
        p.consumers.begin(), p.consumers.end(), order, [](int o, const Consumer& c) { return o < c.order; });
    // The search needs the list sorted, and inserting here keeps it so. With orders 0, 1, 1, 3, a
    // new consumer of order 1 goes in at index 3, just before the 3.
    p.consumers.insert(at, Consumer { order, std::move(fn) });
    return true;
}

void HandOverTable::runErased(const QString& point, std::type_index payload, const void* data, bool pvpLoad) const
{
    // Bound first, so that a consumer that registers another one while it runs does not disturb
    // this run.
    for (const auto& call : calls(point, payload, data, pvpLoad)) {
        call();
    }
}

// An unknown point or one without consumers gives an empty list and no log line. The calls hold
// only the raw data pointer, so the caller must keep the object alive until they have run.
std::vector<std::function<void()>> HandOverTable::calls(
    const QString& point, std::type_index payload, const void* data, bool pvpLoad) const
{
    std::vector<std::function<void()>> bound;
    const auto it = m_points.find(point);
    if (it == m_points.end() || it->second.consumers.empty()) {
        return bound;
    }
    const Point& p = it->second;
    if (p.payload != payload) {
        Log::error(kCategory, QStringLiteral("Wrong record type handed over to ") + point);
        return bound;
    }
    for (const Consumer& c : p.consumers) {
        // The bounds test comes first because a consumer without a place has an order past the
        // last index. Such a consumer counts as not PvP and runs only when pvpLoad is false.
        const bool pvpSlot = c.order < int(p.places.size()) && p.places[size_t(c.order)].occasion == Occasion::PvPLoad;
        if (pvpSlot == pvpLoad) {
            bound.push_back([fn = c.fn, data] { fn(data); });
        }
    }
    return bound;
}

int HandOverTable::consumerCount(const QString& point) const
{
    const auto it = m_points.find(point);
    return it == m_points.end() ? 0 : int(it->second.consumers.size());
}

} // namespace lantern
