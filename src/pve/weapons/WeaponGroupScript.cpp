/*
 * Builds one row object per weapon under a title, works out the block's height, and passes flag
 * refreshes on to the rows.
 */
#include "pve/weapons/WeaponGroupScript.h"

#include "pve/weapons/WeaponBookScript.h"

namespace lantern {

WeaponGroupScript::WeaponGroupScript(PrefStore& prefs, const RarityPalette& palette, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_palette(palette)
{
}

double WeaponGroupScript::init(const QString& title, const std::vector<const STWWeapon*>& weapons)
{
    m_title = title;
    for (const STWWeapon* w : weapons) {
        auto* row = new WeaponBookScript(m_prefs, m_palette, this);
        // False leaves the collection-book page out of the row.
        row->init(*w, false);
        m_rows.append(row);
    }
    // An empty group is still baseSize high.
    m_height = kRowHeight * double(weapons.size()) + baseSize;
    return m_height;
}

void WeaponGroupScript::refreshFlags()
{
    for (QObject* row : std::as_const(m_rows)) {
        // The cast holds because init appends nothing but WeaponBookScript rows.
        static_cast<WeaponBookScript*>(row)->refreshFlags();
    }
}

} // namespace lantern
