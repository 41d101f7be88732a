/*
 * Stores a drop-down's options and selection and signals only real changes; new options are in
 * place before the selection returns to 0.
 */
#include "pvp/stats/FavoritesDropDown.h"

namespace lantern {

void FavoritesDropDown::setOptions(const QStringList& options)
{
    if (m_options != options) {
        m_options = options;
        Q_EMIT optionsChanged();
    }
    select(0);
}

void FavoritesDropDown::select(int index)
{
    if (m_currentIndex != index) {
        m_currentIndex = index;
        Q_EMIT currentIndexChanged();
    }
}

} // namespace lantern
