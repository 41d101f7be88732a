/*
 * Keeps a slot's two flags in step with the preference store: they are read once at construction,
 * and later changes go through the setters, which write the store first and then notify bindings.
 */
#include "pve/collection/SquadSlot.h"

#include "platform/PrefStore.h"

namespace lantern {

// hasOwned reads m_config, so m_config must stay declared before the flags in the class.
SquadSlot::SquadSlot(Config config, PrefStore& prefs, QObject* parent)
    : QObject(parent)
    , m_config(std::move(config))
    , m_prefs(prefs)
    , m_owned(hasOwned() && prefs.isFlagSet(m_config.ownedKey))
    , m_booked(prefs.isFlagSet(m_config.bookedKey))
{
}

void SquadSlot::setOwned(bool on)
{
    if (!hasOwned()) {
        return;
    }
    m_prefs.setInt(m_config.ownedKey, on ? 1 : 0);
    // The store is written even when the value is unchanged, but the signal goes out only on a
    // real change.
    if (m_owned != on) {
        m_owned = on;
        Q_EMIT ownedChanged();
    }
}

void SquadSlot::setBooked(bool on)
{
    m_prefs.setInt(m_config.bookedKey, on ? 1 : 0);
    if (m_booked != on) {
        m_booked = on;
        Q_EMIT bookedChanged();
    }
}

} // namespace lantern
