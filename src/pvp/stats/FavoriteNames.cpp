/*
 * Keeps a list of names as one JSON text under one preference key. No copy of the list is held in
 * memory: each call reads the preference afresh, and add and remove write the whole changed list
 * back.
 */
#include "pvp/stats/FavoriteNames.h"

#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "pvp/stats/Records.h"

namespace lantern {

FavoriteNames::FavoriteNames(PrefStore& prefs, QString key)
    : m_prefs(prefs)
    , m_key(std::move(key))
{
}

QStringList FavoriteNames::load() const
{
    const QString text = m_prefs.getString(m_key);
    if (text.isEmpty()) {
        return {};
    }
    QString error;
    const auto holder = decodeJson<PvPFavHolder>(text.toUtf8(), &error);
    // An unreadable text counts as an empty list and is left in place here; the next successful
    // add overwrites it.
    if (!holder) {
        Log::warning(QStringLiteral("stats"), QStringLiteral("Unreadable favourites under %1: %2").arg(m_key, error));
        return {};
    }
    return QStringList(holder->favorites.begin(), holder->favorites.end());
}

QStringList FavoriteNames::options() const
{
    QStringList out { QLatin1String(kPlaceholder) };
    out += load();
    return out;
}

bool FavoriteNames::add(const QString& name)
{
    QStringList names = load();
    // The comparison is case-sensitive, so "Ann" and "ann" are two favourites.
    if (name.isEmpty() || names.contains(name)) {
        return false;
    }
    names.append(name);
    store(names);
    return true;
}

bool FavoriteNames::remove(const QString& name)
{
    QStringList names = load();
    const qsizetype at = names.indexOf(name);
    if (at < 0) {
        return false;
    }
    names.removeAt(at);
    store(names);
    return true;
}

void FavoriteNames::store(const QStringList& names)
{
    const PvPFavHolder holder { std::vector<QString>(names.begin(), names.end()) };
    m_prefs.setString(m_key, QString::fromUtf8(encodeJson(holder)));
}

} // namespace lantern
