#include "pvp/cosmetics/CosmeticsWiring.h"

#include "app/widgets/CoreContext.h"
#include "data/DataControlScript.h"
#include "pvp/cosmetics/CosmeticsCatalogue.h"

#include <memory>

namespace lantern {

CosmeticsWired wireCosmetics(const CoreContext& core)
{
    auto& catalogue = core.keep(std::make_unique<CosmeticsCatalogue>());
    catalogue.feedFrom(core.data, {});
    return { catalogue };
}

} // namespace lantern
