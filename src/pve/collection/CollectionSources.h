#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace lantern {

/// One countable item of a catalogue as the collection-book summary sees it.
struct BookItem {
    QString id; // hero name, trap title or weapon id: the start of its booked keys
    bool perRarity = true; // booked key id + "_R-" + r + "_BOOKED"; otherwise id + "_BOOKED"
    std::vector<int> rarities; // rarity numbers; -1 for a rarity text that names none
    bool excluded = false; // unique (and matched-source) items are never counted
    QString group; // the trap's type
};

/// Where the summary finds the heroes, traps and weapons. Each catalogue's wiring fills it in;
/// an empty function means that catalogue is not there, and its rows stay as they are.
struct CollectionSources {
    /// The heroes of a class in data order, or nothing when the hero data lacks the class.
    std::function<std::optional<std::vector<BookItem>>(const QString& heroClass)> heroesOfClass;
    /// Every trap (one item per trap, its versions' rarities).
    std::function<std::vector<BookItem>()> traps;
    /// The weapons of a category, or nothing when the catalogue has no such category.
    std::function<std::optional<std::vector<BookItem>>(const QString& category)> weaponsOfCategory;
};

/// The owned-item lists the summary's cells open with exactly the missing items.
struct CollectionDrillDowns {
    std::function<void(const QStringList& heroNames, const QString& title, int rarityFilter)> heroes;
    std::function<void(const QStringList& trapTitles, const QString& title, int rarityFilter)> traps;
    std::function<void(const QStringList& weaponIds, const QString& title)> weapons;
};

} // namespace lantern
