/*
 * Turns a menu tap into a call of the stored callback.
 */
#include "pvp/cosmetics/CosmeticCategory.h"

namespace lantern {

CosmeticCategory::CosmeticCategory(QString title, QString glyph, std::function<void()> show, QObject* parent)
    : QObject(parent)
    , m_title(std::move(title))
    , m_glyph(std::move(glyph))
    , m_show(std::move(show))
{
}

void CosmeticCategory::open()
{
    // Calling an empty std::function throws, so without a callback the tap does nothing.
    if (m_show) {
        m_show();
    }
}

} // namespace lantern
