#pragma once

#include "app/ShellContext.h"

namespace lantern {

class ColorResolveScript;
class FullImageScript;

/// What a feature's wiring may use: everything of the shell's level and the shared widgets that
/// several features show through (the rarity colours, the full-size picture viewer). A feature's
/// wiring takes this and may return a typed struct of what it offers the features after it.
struct CoreContext : ShellContext {
    ColorResolveScript& colors;
    FullImageScript& fullImage;
};

} // namespace lantern
