/*
 * Sorts traps into three kinds by an exact, case-sensitive match on their type text, so "wall"
 * lands among the floor traps.
 */
#include "pve/weapons/TrapTypes.h"

namespace lantern {

TrapTypes::Entry TrapTypes::typeOf(const TrapInformation& trap)
{
    if (trap.type == QLatin1String("Wall")) {
        return Wall;
    }
    if (trap.type == QLatin1String("Ceiling")) {
        return Ceiling;
    }
    return Floor;
}

std::vector<const TrapInformation*> TrapTypes::getTrapsByFilter(const std::vector<TrapInformation>& traps, int entry)
{
    std::vector<const TrapInformation*> out;
    for (const TrapInformation& trap : traps) {
        if (shows(entry, typeOf(trap))) {
            // Points into the caller's vector, so the result must not outlive it or a change to
            // it.
            out.push_back(&trap);
        }
    }
    return out;
}

QStringList TrapTypes::options()
{
    // The position of a label is its Entry value.
    return { QStringLiteral("All Traps"), QStringLiteral("Wall Traps"), QStringLiteral("Ceiling Traps"),
        QStringLiteral("Floor Traps") };
}

} // namespace lantern
