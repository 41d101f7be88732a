/*
 * Turns the battle-pass and trackable records into the rows of one panel. New data is only stored
 * until initAndShow calls build, or is shown at once if the panel is already built and open. Each
 * drop-down change goes through OnDDChange, which clears the old rows and creates those of the
 * chosen entry. Index 0 is the battle pass, and index n is trackable n − 1. The rows share one
 * context, one checklist sheet and one selection sheet, all owned here.
 */
#include "pvp/challenges/PvPBPChallengeScript.h"

#include "app/Panel.h"
#include "platform/AnalyticsGateway.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/Settings.h"
#include "pvp/challenges/BPInfoPrefabScript.h"
#include "pvp/challenges/BRTrackableMultiScript.h"
#include "pvp/challenges/BRTrackableSingleScript.h"

namespace lantern {
namespace {
    const QString kCat = QStringLiteral("challenges");
}

PvPBPChallengeScript::PvPBPChallengeScript(PrefStore& prefs, const Settings& settings, Scheduler& scheduler,
    Device& device, AnalyticsGateway& analytics, Panels panels, GuideViewer guideViewer, IconSource bpItemIcon,
    QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_analytics(analytics)
    , m_panel(panels.panel)
    , m_guideViewer(std::move(guideViewer))
    , m_checks(prefs)
    , m_context { m_checks, scheduler, device, std::move(bpItemIcon),
        [&prefs, &settings] {
            // Looked up on each call, so a changed preference applies to rows that already exist.
            // The app setting is the fallback.
            return prefs.getString(QLatin1String(kVideoPrefixKey), settings.get(QLatin1String(kVideoPrefixSetting)));
        } }
    , m_checkList(m_context, panels.checkList)
    , m_selection(m_checks, panels.selection)
    , m_summary(m_checkList)
{
    m_ddOptions << QString::fromLatin1(kBattlePassCaption);
}

PvPBPChallengeScript::~PvPBPChallengeScript()
{
    // Rows borrow the context and the sheets; they go first.
    m_summary.SetSections({});
    // Deleted here and now, because QObject would destroy these children only after the members
    // they refer to were gone.
    qDeleteAll(m_rows);
    m_rows.clear();
}

Panel* PvPBPChallengeScript::panel() const
{
    return m_panel;
}

void PvPBPChallengeScript::init(const BPData& bpdata)
{
    // Must be read before m_initDone is reset below.
    const bool rebuildNow = m_initDone && m_panel && m_panel->isOpen();
    if (m_initDone) {
        clearContent();
        m_initDone = false;
        m_built = false;
    }
    m_bpdata = bpdata;
    // Completed entries are hidden until the user has stored another choice.
    m_hideCompleted = m_prefs.getInt(QLatin1String(kHideCompleteKey), 1) == 1;
    Q_EMIT hideCompletedChanged();
    Q_EMIT contentChanged();
    if (rebuildNow) {
        // Someone is looking: show the new data in place instead of an empty panel.
        m_initDone = true;
        // Stays on the entry being viewed, whereas a rebuild through build starts at the battle
        // pass.
        OnDDChange(m_ddIndex);
    }
}

void PvPBPChallengeScript::setTrackables(std::vector<BRTrackable> trackables)
{
    // Rows on screen hold their own copies and stay as they are; the new list is used from the
    // next drop-down change.
    m_trackables = std::move(trackables);
}

void PvPBPChallengeScript::build()
{
    // A size of one means that only the battle-pass caption is there, so the trackables are added
    // once. Two trackables give three options.
    if (m_ddOptions.size() == 1 && !m_trackables.empty()) {
        for (const BRTrackable& trackable : m_trackables) {
            m_ddOptions << trackable.title;
        }
        Q_EMIT ddOptionsChanged();
    }
    OnDDChange(0);
    m_initDone = true;
    // OnDDChange has already emitted this, but before m_initDone was set, so views of initDone
    // need it again.
    Q_EMIT contentChanged();
}

void PvPBPChallengeScript::initAndShow()
{
    if (!m_initDone) {
        build();
    }
    if (m_panel) {
        m_panel->open();
    }
}

void PvPBPChallengeScript::clearContent()
{
    m_summary.SetSections({});
    for (BRTrackableRowScript* row : trList()) {
        // deleteLater keeps a row alive until control returns to the event loop, so its wait is
        // stopped explicitly.
        row->cancelRemoval();
    }
    for (QObject* row : std::as_const(m_rows)) {
        row->deleteLater();
    }
    m_rows.clear();
    m_trList.clear();
    m_message.clear();
    m_contentHeight = 0;
}

void PvPBPChallengeScript::OnDDChange(int index)
{
    Log::debug(kCat, QStringLiteral("Drop-down changed: ") + QString::number(index));
    clearContent();
    // The drop-down keeps the entries of the first opening; one whose trackable is gone from
    // newer data shows the battle pass instead.
    if (index < 0 || index > int(m_trackables.size()) || index >= int(m_ddOptions.size())) {
        // If three options remain but newer data has one trackable, index 2 is greater than 1 and
        // becomes 0.
        index = 0;
    }
    m_ddIndex = index;
    m_built = true;
    if (index == 0) {
        showBattlePass();
    } else {
        showTrackable(m_trackables[size_t(index - 1)]);
    }
    // Rises even when the same entry is chosen again, so the value differs after every rebuild.
    ++m_scrollGeneration;
    Q_EMIT contentChanged();
}

void PvPBPChallengeScript::showBattlePass()
{
    QList<BPInfoPrefabScript*> sections;
    for (const BPSection& section : m_bpdata.sections) {
        auto* row = new BPInfoPrefabScript(m_checks, this);
        row->init(section, this, m_bpdata.season, &m_checkList);
        sections.append(row);
        m_rows.append(row);
    }
    m_contentHeight = SizeHelper::CalculateHeight(kSectionRowHeight, int(sections.size()), kLayout, kEndMargin);
    // Given only after every row is initialised, because updateStats then adds up their counts.
    m_summary.SetSections(sections);
    m_summary.updateStats();
}

void PvPBPChallengeScript::showTrackable(const BRTrackable& trackable)
{
    double messageRoom = 0;
    // A message of one character or none counts as missing: it takes no room, and m_message stays
    // empty from clearContent.
    if (trackable.message.size() > 1) {
        m_message = trackable.message;
        messageRoom = kMessageHeight;
    }
    for (const BRTrackableEntry& entry : trackable.entries) {
        BRTrackableRowScript* row = nullptr;
        // Entries with no value or just one are ticked as a whole; two or more need the selection
        // sheet.
        if (entry.values.size() > 1) {
            auto* multi = new BRTrackableMultiScript(m_context, m_selection, this);
            multi->init(entry, trackable, m_hideCompleted);
            row = multi;
        } else {
            auto* single = new BRTrackableSingleScript(m_context, this);
            single->init(entry, trackable, m_hideCompleted);
            row = single;
        }
        m_rows.append(row);
        m_trList.append(row);
    }
    m_contentHeight
        = SizeHelper::CalculateHeight(kTrackableRowHeight, int(m_trList.size()), kLayout, kEndMargin) + messageRoom;
}

QList<BRTrackableRowScript*> PvPBPChallengeScript::trList() const
{
    QList<BRTrackableRowScript*> rows;
    for (const auto& row : m_trList) {
        // The list holds guarded pointers, so a row that has been deleted reads as null and is
        // skipped.
        if (row) {
            rows.append(row);
        }
    }
    return rows;
}

void PvPBPChallengeScript::HideCompletedChange(bool value)
{
    // Kept here as well as in the rows, because rows built later take their starting state from
    // it.
    m_hideCompleted = value;
    m_prefs.setInt(QLatin1String(kHideCompleteKey), value ? 1 : 0);
    for (BRTrackableRowScript* row : trList()) {
        row->HideCompletedChanged(value);
    }
    Q_EMIT hideCompletedChanged();
}

void PvPBPChallengeScript::showImage(const BPSection& section)
{
    if (section.guide.isEmpty()) {
        return;
    }
    if (m_guideViewer) {
        m_guideViewer(section.name, section.guide);
    }
    // Reported for a section with a guide even when no viewer was supplied.
    m_analytics.Analytic(QLatin1String(kGuideEvent), QLatin1String(kGuideParam), section.name);
}

void PvPBPChallengeScript::statsUpdated()
{
    m_summary.updateStats();
}

} // namespace lantern
