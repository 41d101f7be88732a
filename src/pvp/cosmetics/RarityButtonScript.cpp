/*
 * Holds what one rarity button shows and emits changed() as that state is set, while a tap passes
 * the entry's rarity to the selection object from SetData, kept as a raw pointer that must stay
 * valid.
 */
#include "pvp/cosmetics/RarityButtonScript.h"

#include "app/widgets/ColorEntryName.h"
#include "app/widgets/ColorResolveScript.h"
#include "pvp/cosmetics/CosmeticRaritySelection.h"

namespace lantern {

void RarityButtonScript::SetData(const ColorEntry& entry, CosmeticRaritySelection* selection)
{
    m_entry = entry;
    m_selection = selection;
    m_color = ColorResolveScript::parseHtmlColor(entry.color).value_or(QColor(Qt::transparent));
    m_label = GetNiceName(entry);
    Q_EMIT changed();
}

void RarityButtonScript::SetCount(int count)
{
    // Built again from the entry, not from m_label, so a second count replaces the first.
    m_label = GetNiceName(m_entry) + QStringLiteral(" (") + QString::number(count) + QStringLiteral(")");
    m_shown = true;
    Q_EMIT changed();
}

void RarityButtonScript::hide()
{
    if (m_shown) {
        m_shown = false;
        Q_EMIT changed();
    }
}

void RarityButtonScript::setSelected(bool on)
{
    if (m_selected != on) {
        m_selected = on;
        Q_EMIT changed();
    }
}

void RarityButtonScript::Clicked()
{
    if (m_selection) {
        m_selection->NewRaritySelected(m_entry.rarity);
    }
}

} // namespace lantern
