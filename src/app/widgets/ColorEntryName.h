#pragma once

#include "app/widgets/Records.h"

#include <QString>

namespace lantern {

/// The display name of a rarity key: "dc" reads "DC", "star_wars" reads "Star Wars" (two words at
/// most), "legendary" reads "Legendary".
[[nodiscard]] QString GetNiceName(const QString& rarityName);
/// The display name of the entry's own rarity key.
[[nodiscard]] inline QString GetNiceName(const ColorEntry& entry)
{
    return GetNiceName(entry.rarity);
}

} // namespace lantern
