/*
 * Fills the checklist sheet with rows and opens it. Both show overloads keep one order: clear the
 * old rows, append the new ones, compute the height from the row counts, set the hint, then open.
 * The rows are children of this object, and m_rows holds them in display order, with dividers and
 * challenges mixed. Ticks go from a row to the store and its section row, so this list changes
 * only with the next show.
 */
#include "pvp/challenges/BPCheckListPanel.h"

#include "app/Panel.h"
#include "pvp/challenges/BPChallengeCheckPrefabScript.h"
#include "pvp/challenges/BPCheckUtil.h"
#include "pvp/challenges/BPInfoPrefabScript.h"
#include "pvp/challenges/BPWeekDividerScript.h"
#include "pvp/challenges/ChallengeContext.h"

namespace lantern {

BPCheckListPanel::BPCheckListPanel(ChallengeContext& context, Panel* sheet, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_sheet(sheet)
{
}

Panel* BPCheckListPanel::panel() const
{
    return m_sheet;
}

void BPCheckListPanel::clear()
{
    // deleteLater keeps a row alive until control is back in the event loop, so its removal wait
    // is ended first. The cast passes over dividers.
    for (QObject* row : std::as_const(m_rows)) {
        if (auto* check = qobject_cast<BPChallengeCheckPrefabScript*>(row)) {
            check->cancelRemoval();
        }
        row->deleteLater();
    }
    m_rows.clear();
}

void BPCheckListPanel::addChallenge(const BPChallenge& challenge, BPInfoPrefabScript* info, int season,
    const QString& section, int index, bool autoRemove)
{
    auto* row = new BPChallengeCheckPrefabScript(m_context, this);
    row->init(challenge, info, season, section, index, autoRemove);
    m_rows.append(row);
}

void BPCheckListPanel::open()
{
    Q_EMIT contentChanged();
    if (m_sheet) {
        m_sheet->open();
    }
}

void BPCheckListPanel::show(const BPSection& section, int season, BPInfoPrefabScript* infoScript)
{
    clear();
    m_title = section.name;
    for (int i = 0; i < int(section.challenges.size()); ++i) {
        addChallenge(section.challenges[size_t(i)], infoScript, season, section.name, i, false);
    }
    m_contentHeight = SizeHelper::CalculateHeight(kRowHeight, int(m_rows.size()), kLayout, kEndMargin);
    // Set before SetBot, whose signal makes the view read the hint.
    m_bottomText = QString::fromLatin1(kBottomHint);
    SetBot(true);
    open();
}

void BPCheckListPanel::show(const QList<BPInfoPrefabScript*>& rows)
{
    clear();
    m_title = QString::fromLatin1(kRemainingTitle);
    int challenges = 0;
    int dividers = 0;
    for (BPInfoPrefabScript* info : rows) {
        const BPSectionStats stats = info->getStats();
        // A section without challenges is skipped too, since 0 >= 0 holds.
        if (stats.countDone >= stats.totalCount) {
            continue;
        }
        const BPSection& section = info->getSection();
        auto* divider = new BPWeekDividerScript(this);
        divider->init(section, info->script());
        m_rows.append(divider);
        ++dividers;
        // The row gets its position in the whole section, not in the filtered list, because that
        // position is part of the stored key. With challenges 0 and 2 of four done, the rows carry
        // 1 and 3.
        for (int i = 0; i < int(section.challenges.size()); ++i) {
            if (!m_context.checks.IsDone(info->getSeason(), section.name, i)) {
                addChallenge(section.challenges[size_t(i)], info, info->getSeason(), section.name, i, true);
                ++challenges;
            }
        }
    }
    // Challenges and dividers differ in height, so each kind is measured with its own count and
    // the results are added.
    m_contentHeight = SizeHelper::CalculateHeight(kRowHeight, challenges, kLayout, kEndMargin)
        + SizeHelper::CalculateHeight(kDividerHeight, dividers, kLayout, kEndMargin);
    SetBot(false);
    open();
}

void BPCheckListPanel::SetBot(bool enable)
{
    m_bottomVisible = enable;
    Q_EMIT contentChanged();
}

} // namespace lantern
