/*
 * Shows a list of weapons as row objects under a title and opens the panel that holds them. The
 * overload taking values only gathers pointers and hands them to the other, which rebuilds every
 * row on each call. Between such calls refreshFlags updates the rows that already exist.
 */
#include "pve/weapons/MyWeaponsMiniListScript.h"

#include "app/Panel.h"
#include "platform/Device.h"
#include "pve/weapons/WeaponBookScript.h"

namespace lantern {

MyWeaponsMiniListScript::MyWeaponsMiniListScript(
    PrefStore& prefs, const RarityPalette& palette, Device& device, Panel* panel, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_palette(palette)
    , m_device(device)
    , m_panel(panel)
{
}

void MyWeaponsMiniListScript::initWithSubList(const std::vector<STWWeapon>& weapons, const QString& titleStr)
{
    // The pointers refer to the caller's vector, which stays alive for the whole call.
    std::vector<const STWWeapon*> list;
    list.reserve(weapons.size());
    for (const STWWeapon& w : weapons) {
        list.push_back(&w);
    }
    initWithSubList(list, titleStr);
}

void MyWeaponsMiniListScript::initWithSubList(const std::vector<const STWWeapon*>& weapons, const QString& titleStr)
{
    if (weapons.empty()) {
        m_device.toast(QString::fromLatin1(kNothingToShow));
        return;
    }
    m_title = titleStr;
    // Deletion waits for the event loop, so a view still showing the old rows can drop them on
    // rowsChanged first.
    for (QObject* row : std::as_const(m_rows)) {
        row->deleteLater();
    }
    m_rows.clear();
    for (const STWWeapon* w : weapons) {
        // Unique weapons have no collection-book slot to miss.
        if (w->unique) {
            continue;
        }
        auto* row = new WeaponBookScript(m_prefs, m_palette, this);
        row->init(*w, true);
        m_rows.append(row);
    }
    // Title, rows and height share one notify signal, so all three are set before it is emitted.
    // Three rows give 140 × 3 + 110 = 530.
    m_contentHeight = kRowHeight * double(m_rows.size()) + kPadding;
    Q_EMIT rowsChanged();
    Q_EMIT scrollToTop();
    if (m_panel) {
        m_panel->open();
    }
}

void MyWeaponsMiniListScript::refreshFlags()
{
    for (QObject* row : std::as_const(m_rows)) {
        static_cast<WeaponBookScript*>(row)->refreshFlags();
    }
}

} // namespace lantern
