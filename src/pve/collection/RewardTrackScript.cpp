/*
 * Shows a long reward list through one fixed set of row objects, refilled on a page change instead
 * of made anew. The rows are created on the first opening or page choice, and entries may arrive
 * before or after that. The `Kind` supplies the page count, the number word and the rarity and
 * icon functions, which is how one class serves both tracks.
 */
#include "pve/collection/RewardTrackScript.h"

#include "app/Panel.h"
#include "app/widgets/ColorResolveScript.h"
#include "app/widgets/ObjectListProperty.h"
#include "images/SpriteResolver.h"
#include "pve/collection/RewardTrackRules.h"

#include <QColor>

namespace lantern {

RewardTrackScript::RewardTrackScript(Kind kind, ColorResolveScript& colors, Panel* panel, QObject* parent)
    : QObject(parent)
    , m_kind(std::move(kind))
    , m_colors(colors)
    , m_panel(panel)
{
}

void RewardTrackScript::setEntries(std::vector<Entry> entries)
{
    m_entries = std::move(entries);
    Q_EMIT entriesChanged();
    // Without rows there is nothing to refill yet; `createList` will read the stored entries.
    if (!m_rows.isEmpty()) {
        fill();
    }
}

void RewardTrackScript::initAndShow()
{
    if (m_rows.isEmpty()) {
        createList();
    }
    if (m_panel) {
        m_panel->open();
    }
}

void RewardTrackScript::createList()
{
    for (int i = 0; i < kRowsPerPage; ++i) {
        m_rows.append(new RewardRowScript(this));
    }
    m_page = 0;
    // Filled before `rowsChanged`, so the view receives rows that already have their content.
    fill();
    Q_EMIT rowsChanged();
}

void RewardTrackScript::dropDownChanged(int index)
{
    if (index < 0 || index >= m_kind.pages) {
        return;
    }
    // Must come before `m_page` is set, because `createList` resets the page to 0.
    if (m_rows.isEmpty()) {
        createList();
    }
    m_page = index;
    fill();
    Q_EMIT scrollToTop();
}

void RewardTrackScript::fill()
{
    for (int i = 0; i < m_rows.size(); ++i) {
        auto* row = static_cast<RewardRowScript*>(m_rows[i]);
        // With 50 rows a page, row 4 of page 2 is entry 104, numbered 105.
        const size_t at = size_t(m_page) * kRowsPerPage + size_t(i);
        // Past the end of the list, as on a short last page or with no entries at all, the row is
        // hidden.
        if (at >= m_entries.size()) {
            row->hide();
            continue;
        }
        const Entry& entry = m_entries[at];
        const int rarity = m_kind.rarity(entry.reward);
        const QString icon = m_kind.icon(entry.reward);
        // `kPurple` is -1 and no rarity, so it is kept away from the colour and name lookups.
        row->show({ entry.reward, entry.rewardType, m_kind.numberWord + QLatin1Char(' ') + QString::number(at + 1),
            rarity == RewardTrackRules::kPurple ? QColor(QLatin1String(RewardTrackRules::kPurpleColor))
                                                : m_colors.getColorForRarity(rarity),
            rarity == RewardTrackRules::kPurple ? QString() : ColorResolveScript::getRarityForRarityInt(rarity),
            icon.isEmpty() ? QString() : SpriteResolver::sourceFor(icon) });
    }
    Q_EMIT pageChanged();
}

QStringList RewardTrackScript::pageNames() const
{
    QStringList names;
    for (int p = 0; p < m_kind.pages; ++p) {
        // With 50 rows a page, page 1 of the login track reads "Days 51 – 100". The end comes from
        // the page size, not from the list's length.
        names << QStringLiteral("%1s %2 – %3")
                     .arg(m_kind.numberWord)
                     .arg(p * kRowsPerPage + 1)
                     .arg((p + 1) * kRowsPerPage);
    }
    return names;
}

int RewardTrackScript::shownCount() const
{
    int n = 0;
    for (const QObject* row : m_rows) {
        n += static_cast<const RewardRowScript*>(row)->shown() ? 1 : 0;
    }
    return n;
}

QQmlListProperty<RewardRowScript> RewardTrackScript::rowsProperty()
{
    return objectListProperty<RewardRowScript>(this, m_rows);
}

} // namespace lantern
