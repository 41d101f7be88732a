/*
 * Keeps a row's title and position, and passes a tap to its list while that list still exists.
 */
#include "app/widgets/TitledButtonScript.h"

#include "app/widgets/TitledTextListScript.h"

namespace lantern {

void TitledButtonScript::init(const QString& text, int i, TitledTextListScript* list)
{
    m_title = text;
    m_index = i;
    m_list = list;
}

void TitledButtonScript::clicked()
{
    if (m_list) {
        m_list->load(m_index);
    }
}

} // namespace lantern
