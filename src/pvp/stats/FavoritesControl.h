#pragma once

#include "pvp/stats/FavoriteNames.h"
#include "pvp/stats/FavoritesDropDown.h"

#include <QObject>
#include <optional>

namespace lantern {

/// The favourites of one search view: the stored names and the view's drop-down, with the rules
/// both searches share for choosing, adding and removing a favourite.
class FavoritesControl {
public:
    FavoritesControl(PrefStore& prefs, QString key, QObject* dropDownParent = nullptr);

    /// Rebuilds the drop-down from the stored names (placeholder selected); returns the options.
    QStringList updateDD();
    /// Drop-down position `index` was chosen: the name to search, or none for the placeholder.
    std::optional<QString> choose(int index);
    /// A search for `name` is starting: the drop-down keeps a chosen favourite only while that
    /// favourite is the name searched, so removing always refers to the profile on screen.
    void searching(const QString& name);
    /// True when `name` is one of the favourites offered.
    [[nodiscard]] bool isFavorite(const QString& name) const { return m_dropDown.hasFavorite(name); }
    /// Stores `shown` as a favourite; false when it is empty or already one.
    bool add(const QString& shown);
    /// Removes the favourite chosen in the drop-down, else `shown`; false when neither is stored.
    bool remove(const QString& shown);

    [[nodiscard]] FavoriteNames& names() { return m_names; }
    [[nodiscard]] FavoritesDropDown& dropDown() { return m_dropDown; }

private:
    FavoriteNames m_names;
    FavoritesDropDown m_dropDown;
};

} // namespace lantern
