#pragma once

#include "platform/Json.h"

#include <QString>

namespace lantern {

/// A mission name as the mission feed spells it and the picture of its icon.
struct IconDescriptor {
    QString name;
    QString icon;
};
LANTERN_JSON(IconDescriptor, name, icon)

} // namespace lantern
