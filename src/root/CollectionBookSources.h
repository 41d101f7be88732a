#pragma once

namespace lantern {

struct CollectionWired;
struct HeroesWired;
struct WeaponsWired;

/// Hands the collection-book summary the hero, trap and weapon catalogues it counts and the
/// owned lists its cells open. Lives in the composition root, the one place that knows all three.
void connectCollectionBook(const CollectionWired& collection, const HeroesWired& heroes, const WeaponsWired& weapons);

} // namespace lantern
