/*
 * Mirrors two preference keys in two cached flags: the setters write the store first and then the
 * cache, while refreshFlags() copies the store into the cache. setKeys() must come before either
 * setter, which write under the keys it leaves.
 */
#include "pve/weapons/GearFlags.h"

#include "platform/PrefStore.h"

namespace lantern {

GearFlags::GearFlags(PrefStore& prefs, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
{
}

void GearFlags::setKeys(const QString& ownedKey, const QString& bookKey)
{
    m_ownedKey = ownedKey;
    m_bookKey = bookKey;
    refreshFlags();
}

void GearFlags::refreshFlags()
{
    const bool owned = m_prefs.isFlagSet(m_ownedKey);
    const bool booked = m_prefs.isFlagSet(m_bookKey);
    if (owned != m_owned || booked != m_booked) {
        m_owned = owned;
        m_booked = booked;
        Q_EMIT flagsChanged();
    }
}

void GearFlags::setOwned(bool on)
{
    store(m_ownedKey, on, m_owned);
}

void GearFlags::setBooked(bool on)
{
    store(m_bookKey, on, m_booked);
}

// Writes the preference even when the cached flag already equals `on`, since the stored value may
// have changed since the last read; only the signal needs a real change.
void GearFlags::store(const QString& key, bool on, bool& flag)
{
    m_prefs.setInt(key, on ? 1 : 0);
    if (flag != on) {
        flag = on;
        Q_EMIT flagsChanged();
    }
}

} // namespace lantern
