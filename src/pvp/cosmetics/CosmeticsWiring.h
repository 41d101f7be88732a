#pragma once

namespace lantern {

class CosmeticsCatalogue;
struct CoreContext;

/// What the cosmetics offer the features wired after them.
struct CosmeticsWired {
    CosmeticsCatalogue& catalogue;
};

/// Wires the cosmetics: for now the catalogue, fed from the three catalogue documents.
CosmeticsWired wireCosmetics(const CoreContext& core);

} // namespace lantern
