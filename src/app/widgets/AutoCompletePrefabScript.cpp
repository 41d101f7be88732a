/*
 * Passes a tapped row's text to its box; without a box, or once it is gone, nothing happens.
 */
#include "app/widgets/AutoCompletePrefabScript.h"

#include "app/widgets/AutoCompleteScript.h"

namespace lantern {

void AutoCompletePrefabScript::init(const QString& text, AutoCompleteScript* parent)
{
    m_t = text;
    m_parent = parent;
}

void AutoCompletePrefabScript::clicked()
{
    if (m_parent) {
        m_parent->ItemSelected(m_t);
    }
}

} // namespace lantern
