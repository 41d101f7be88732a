#pragma once

#include "pve/weapons/Records.h"

#include <QStringList>
#include <vector>

namespace lantern {

/// The three kinds of trap and the type picker's entries: 0 all traps, 1 wall traps,
/// 2 ceiling traps, 3 floor traps. A trap whose type is neither "Wall" nor "Ceiling" is a floor
/// trap, whatever its type says.
class TrapTypes {
public:
    enum Entry { All = 0, Wall = 1, Ceiling = 2, Floor = 3 };

    /// Wall, Ceiling or Floor.
    [[nodiscard]] static Entry typeOf(const TrapInformation& trap);
    /// Whether picker entry `entry` shows a trap of `type`.
    [[nodiscard]] static bool shows(int entry, Entry type) { return entry == All || entry == type; }
    /// The traps picker entry `entry` shows, in data order.
    [[nodiscard]] static std::vector<const TrapInformation*> getTrapsByFilter(
        const std::vector<TrapInformation>& traps, int entry);
    /// The picker's labels, by entry.
    [[nodiscard]] static QStringList options();
};

} // namespace lantern
