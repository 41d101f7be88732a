/*
 * Builds the trap rows from either the stored catalogue or a list handed in; both paths end in
 * generateSubPrefabs(), which replaces all rows. m_loaded tells loadAndShow() whether the rows on
 * hand are the full list and need only fresh ticks, or must be rebuilt. The rows copy what they
 * need, so the trap pointers passed around matter only during the call.
 */
#include "pve/weapons/MyTrapsListScript.h"

#include "app/Panel.h"
#include "platform/Device.h"
#include "platform/PrefStore.h"
#include "pve/weapons/MyTrapScript.h"
#include "pve/weapons/RarityPalette.h"
#include "pve/weapons/TrapTypes.h"

namespace lantern {

MyTrapsListScript::MyTrapsListScript(
    PrefStore& prefs, const RarityPalette& palette, Device& device, Panel* panel, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_palette(palette)
    , m_device(device)
    , m_panel(panel)
{
}

QStringList MyTrapsListScript::typeOptions() const
{
    return TrapTypes::options();
}

void MyTrapsListScript::initList(std::vector<TrapInformation> traps)
{
    // Rows hold their own keys and titles, so a list on screen stays usable until it is opened
    // again and rebuilt from the new catalogue.
    m_traps = std::move(traps);
    m_loaded = false;
}

void MyTrapsListScript::loadAndShow()
{
    if (m_loaded) {
        // Ticks set in another list since this one was built show here too.
        refreshFlags();
    } else {
        load();
        m_loaded = true;
    }
    if (m_panel) {
        m_panel->open();
    }
}

void MyTrapsListScript::typeChanged(int entry)
{
    // Kept across sub-lists and new catalogues, so a later rebuild of the full list filters by the
    // same type.
    m_typeIndex = entry;
    load();
}

void MyTrapsListScript::load()
{
    m_title = QString::fromLatin1(kTitle);
    m_pickerVisible = true;
    generateSubPrefabs(TrapTypes::getTrapsByFilter(m_traps, m_typeIndex), false, -1);
}

void MyTrapsListScript::initWithSubList(
    const std::vector<TrapInformation>& traps, const QString& titleStr, int rarityFilter)
{
    // Collects pointers rather than copying the traps; they stay valid because `traps` outlives
    // the call below.
    std::vector<const TrapInformation*> list;
    list.reserve(traps.size());
    for (const TrapInformation& trap : traps) {
        list.push_back(&trap);
    }
    initWithSubList(list, titleStr, rarityFilter);
}

void MyTrapsListScript::initWithSubList(
    const std::vector<const TrapInformation*>& traps, const QString& titleStr, int rarityFilter)
{
    // Returns before anything changes, so the current rows, title and m_loaded stay as they were
    // and the panel is not opened.
    if (traps.empty()) {
        m_device.toast(QString::fromLatin1(kNothingToShow));
        return;
    }
    m_title = titleStr;
    m_pickerVisible = false;
    generateSubPrefabs(traps, true, rarityFilter);
    // The full list's rows are gone by now, so the next loadAndShow() must rebuild them rather
    // than refresh this sub-list.
    m_loaded = false;
    if (m_panel) {
        m_panel->open();
    }
}

void MyTrapsListScript::generateSubPrefabs(
    const std::vector<const TrapInformation*>& traps, bool excludeBooked, int rarityFilter)
{
    for (QObject* row : std::as_const(m_rows)) {
        // Deletion waits for the event loop, as QML may still be using the row until rowsChanged()
        // is handled.
        row->deleteLater();
    }
    m_rows.clear();
    m_emptyTraps = 0;
    for (const TrapInformation* trap : traps) {
        bool first = true;
        for (const TrapVersion& version : trap->versions) {
            const int r = m_palette.intFor(version.rarity);
            // A negative filter lets every rarity through. With filter 3, a trap with rarities 1,
            // 3 and 4 keeps only 3, and that one is dropped too if booked rows are excluded and
            // its tick is set.
            if ((rarityFilter >= 0 && r != rarityFilter)
                || (excludeBooked && m_prefs.isFlagSet(trap->getBookedKey(r)))) {
                continue;
            }
            auto* row = new MyTrapScript(m_prefs, m_palette, this);
            row->init(*trap, r, first);
            first = false;
            m_rows.append(row);
        }
        // Still true when no version produced a row, which includes a trap without versions.
        if (first) {
            ++m_emptyTraps;
        }
    }
    // Three rows give 3 * 180 = 540; no rows give 0.
    m_contentHeight = kRowHeight * double(m_rows.size());
    Q_EMIT rowsChanged();
    Q_EMIT scrollToTop();
}

void MyTrapsListScript::refreshFlags()
{
    for (QObject* row : std::as_const(m_rows)) {
        static_cast<MyTrapScript*>(row)->refreshFlags();
    }
}

} // namespace lantern
