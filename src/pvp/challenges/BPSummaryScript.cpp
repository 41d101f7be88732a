/*
 * Sums the section rows' counts and opens the checklist for those rows. SetSections replaces the
 * rows but leaves the sum alone, so updateStats has to follow it before countText reflects them.
 */
#include "pvp/challenges/BPSummaryScript.h"

#include "pvp/challenges/BPCheckListPanel.h"
#include "pvp/challenges/BPInfoPrefabScript.h"

namespace lantern {

BPSummaryScript::BPSummaryScript(BPCheckListPanel& checkList, QObject* parent)
    : QObject(parent)
    , m_checkList(checkList)
{
}

void BPSummaryScript::SetSections(const QList<BPInfoPrefabScript*>& rows)
{
    m_rows.clear();
    for (BPInfoPrefabScript* row : rows) {
        m_rows.append(row);
    }
    Q_EMIT statsChanged();
}

void BPSummaryScript::updateStats()
{
    // Without rows the previous sum stays and no signal is sent.
    if (m_rows.isEmpty()) {
        return;
    }
    BPSectionStats sum;
    for (const auto& row : std::as_const(m_rows)) {
        // Adds the counts each row last computed, skipping null rows: 3/7 and 2/5 give 5/12.
        if (row) {
            sum.countDone += row->getStats().countDone;
            sum.totalCount += row->getStats().totalCount;
        }
    }
    m_stats = sum;
    Q_EMIT statsChanged();
}

QString BPSummaryScript::countText() const
{
    return lantern::countText(m_stats);
}

void BPSummaryScript::clicked()
{
    QList<BPInfoPrefabScript*> rows;
    for (const auto& row : std::as_const(m_rows)) {
        if (row) {
            rows.append(row);
        }
    }
    m_checkList.show(rows);
}

} // namespace lantern
