/*
 * Swaps a row's look and visibility, signalling on every show but only on an actual hide.
 */
#include "pve/collection/RewardRowScript.h"

namespace lantern {

void RewardRowScript::show(Look look)
{
    m_look = std::move(look);
    m_shown = true;
    Q_EMIT changed();
}

void RewardRowScript::hide()
{
    if (m_shown) {
        m_shown = false;
        Q_EMIT changed();
    }
}

} // namespace lantern
