/*
 * Ties a stored list of names to the drop-down that offers them. Adding and removing change only
 * the store, so the caller must run updateDD afterwards; until then the drop-down, and isFavorite,
 * which reads its options, stay on the old list.
 */
#include "pvp/stats/FavoritesControl.h"

#include "platform/Log.h"

namespace lantern {
namespace {
    const QString kCategory = QStringLiteral("stats");
}

FavoritesControl::FavoritesControl(PrefStore& prefs, QString key, QObject* dropDownParent)
    : m_names(prefs, std::move(key))
    , m_dropDown(dropDownParent)
{
}

QStringList FavoritesControl::updateDD()
{
    const QStringList options = m_names.options();
    m_dropDown.setOptions(options);
    return options;
}

std::optional<QString> FavoritesControl::choose(int index)
{
    // Index 0 is the placeholder and a negative index means no selection; both, like an index past
    // the end, leave the selection alone.
    if (index <= 0 || index >= m_dropDown.options().size()) {
        return std::nullopt;
    }
    m_dropDown.select(index);
    return m_dropDown.currentText();
}

void FavoritesControl::searching(const QString& name)
{
    // Searching another name drops the chosen favourite, since remove prefers the drop-down's
    // choice over the name it is given.
    if (m_dropDown.currentIndex() > 0 && m_dropDown.currentText() != name) {
        m_dropDown.select(0);
    }
}

bool FavoritesControl::add(const QString& shown)
{
    if (!m_names.add(shown)) {
        Log::debug(kCategory, QStringLiteral("Not added to the favourites: \"%1\"").arg(shown));
        return false;
    }
    return true;
}

bool FavoritesControl::remove(const QString& shown)
{
    // The remove button also shows for a favourite that was typed rather than chosen.
    const QString name = m_dropDown.currentIndex() > 0 ? m_dropDown.currentText() : shown;
    if (!m_names.remove(name)) {
        Log::debug(kCategory, QStringLiteral("Not among the favourites: \"%1\"").arg(name));
        return false;
    }
    return true;
}

} // namespace lantern
