#pragma once

#include <QString>
#include <QStringList>

namespace lantern {

class PrefStore;

/// A list of favourite player names kept in the preference store as the JSON object
/// {"favorites": [...]}, in the order they were added. The PvP and the PvE searches each keep
/// their own list under their own key.
class FavoriteNames {
public:
    /// The first option of every favourites drop-down; choosing it does nothing.
    static constexpr const char* kPlaceholder = "- Favorites -";

    FavoriteNames(PrefStore& prefs, QString key);

    /// The stored names; an empty list when nothing (or nothing readable) is stored.
    [[nodiscard]] QStringList load() const;
    /// The drop-down options: the placeholder, then every stored name in stored order.
    [[nodiscard]] QStringList options() const;
    /// Appends `name` unless it is empty or already stored exactly so; false when nothing changed.
    bool add(const QString& name);
    /// Removes the first stored name equal to `name`; false when none is.
    bool remove(const QString& name);
    [[nodiscard]] bool contains(const QString& name) const { return load().contains(name); }
    [[nodiscard]] const QString& key() const { return m_key; }

private:
    void store(const QStringList& names);

    PrefStore& m_prefs;
    QString m_key;
};

} // namespace lantern
