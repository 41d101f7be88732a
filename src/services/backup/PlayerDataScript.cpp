/*
 * Turns the player's choices in the data panel into calls on the service, and the results into
 * text and rows for QML. An import runs in stages: the file is read into m_source, replan combines
 * it with the mode and the conflict choice into m_plan and the preview texts, and confirmImport
 * hands that same plan to the service. m_source is the gate, since replan and confirmImport return
 * at once without it. The history rows and the undo flag are rebuilt from the service after each
 * import or undo.
 */
#include "services/backup/PlayerDataScript.h"

#include "app/Panel.h"
#include "platform/PrefStore.h"

#include <QDateTime>
#include <QFileInfo>

namespace lantern {
namespace {

    // Only 1 takes the singular, so 0 reads as the plural: "0 changes", "1 change", "2 changes".
    QString plural(int n, const QString& one, const QString& many)
    {
        return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? one : many);
    }

    // The property refers to the list by pointer instead of copying it, so the list has to live as
    // long as its owner; both callers pass members of the owner.
    template <class T> QQmlListProperty<T> listOf(QObject* owner, QList<T*>* list)
    {
        return QQmlListProperty<T>(owner, list);
    }

    // The old rows are released with deleteLater because QML may still be bound to them until the
    // caller emits its change signal. Callers must therefore emit that signal after the swap.
    void replaceRows(QList<FamilyCountRow*>& rows, QList<FamilyCountRow*> fresh)
    {
        for (FamilyCountRow* row : rows) {
            row->deleteLater();
        }
        rows = std::move(fresh);
    }

} // namespace

PlayerDataScript::PlayerDataScript(
    PlayerDataService& service, PrefStore& prefs, Panel* panel, Panel* preview, QString defaultPath, QObject* parent)
    : QObject(parent)
    , m_service(service)
    , m_prefs(prefs)
    , m_panel(panel)
    , m_preview(preview)
    , m_path(std::move(defaultPath))
{
    // Fills the rows and the undo flag at once, so bindings made before the first show() already
    // read real values.
    refreshHistory();
}

void PlayerDataScript::show()
{
    refreshHistory();
    if (m_panel) {
        m_panel->open();
    }
}

void PlayerDataScript::setPath(const QString& path)
{
    // The text is kept as typed and trimmed only where it is used. An equal path emits nothing,
    // which keeps a two-way binding from looping.
    if (path != m_path) {
        m_path = path;
        Q_EMIT pathChanged();
    }
}

void PlayerDataScript::setStatus(const QString& phase, const QString& text)
{
    // Both fields are set before the one signal they share, so a listener cannot see a new phase
    // with the old text.
    m_phase = phase;
    m_statusText = text;
    Q_EMIT statusChanged();
}

void PlayerDataScript::exportData()
{
    QString error;
    if (m_service.exportTo(m_path.trimmed(), &error)) {
        setStatus(QStringLiteral("ready"), QStringLiteral("Exported your data to %1.").arg(m_path.trimmed()));
    } else {
        setStatus(QStringLiteral("error"), error);
    }
}

void PlayerDataScript::previewImport()
{
    QString error;
    // Reading comes first and a failure returns here, before the mode, the choice or the plan is
    // touched.
    auto source = PlayerDataDocument::readFile(m_path.trimmed(), &error);
    if (!source) {
        setStatus(QStringLiteral("error"), QStringLiteral("Nothing was imported. %1").arg(error));
        return;
    }
    m_source = std::move(source);
    m_sourceName = QFileInfo(m_path.trimmed()).fileName();
    // Each file that is read starts from the defaults. They are assigned directly because the
    // setters would each run replan, and they must be in place before the replan below reads them.
    m_mode = ImportMode::Merge;
    m_takeImported = false;
    // The empty text clears the message of an earlier failure.
    setStatus(QStringLiteral("ready"), QString());
    replan();
    if (m_preview) {
        m_preview->open();
    }
}

void PlayerDataScript::openPreview()
{
    previewImport();
    // previewImport opens the preview itself on success. With no source held, this branch empties
    // the rows, shows the status text as the summary and opens the preview here.
    if (!m_source) {
        replaceRows(m_previewRows, {});
        m_previewTitle = QStringLiteral("Import");
        m_previewSummary = m_statusText;
        m_hasConflicts = false;
        Q_EMIT previewChanged();
        if (m_preview) {
            m_preview->open();
        }
    }
}

void PlayerDataScript::setReplace(bool replace)
{
    const ImportMode mode = replace ? ImportMode::Replace : ImportMode::Merge;
    // The mode decides what the plan writes, so a change needs a new plan; choosing the current
    // mode again costs nothing.
    if (mode != m_mode) {
        m_mode = mode;
        replan();
    }
}

void PlayerDataScript::setTakeImported(bool take)
{
    if (take != m_takeImported) {
        m_takeImported = take;
        replan();
    }
}

QString PlayerDataScript::countsText(const FamilyCounts& c)
{
    QStringList parts { plural(c.added, QStringLiteral("added"), QStringLiteral("added")),
        plural(c.changed, QStringLiteral("changed"), QStringLiteral("changed")),
        plural(c.unchanged, QStringLiteral("unchanged"), QStringLiteral("unchanged")) };
    // The first three counts are shown even at zero, the conflicts only when there are some: 2, 0,
    // 5 and 0 give "2 added, 0 changed, 5 unchanged".
    if (c.conflicts > 0) {
        parts.append(plural(c.conflicts, QStringLiteral("conflict"), QStringLiteral("conflicts")));
    }
    return parts.join(QStringLiteral(", "));
}

void PlayerDataScript::replan()
{
    if (!m_source) {
        return;
    }
    // The plan is kept as a member so that confirmImport applies what the preview counted, without
    // planning a second time.
    m_plan = ImportPlanner::plan(m_prefs, *m_source, m_mode, m_takeImported);
    QList<FamilyCountRow*> rows;
    m_hasConflicts = false;
    for (const FamilyCounts& counts : m_plan.families) {
        rows.append(new FamilyCountRow(counts.title, countsText(counts), this));
        // One family with a conflict is enough to set the flag; it was reset above so an earlier
        // plan cannot leave it on.
        m_hasConflicts = m_hasConflicts || counts.conflicts > 0;
    }
    replaceRows(m_previewRows, rows);
    m_previewTitle = QStringLiteral("Import %1").arg(m_sourceName);
    QStringList summary;
    // 0 writes give "Nothing would change.", 1 gives "1 setting would change." and 3 give "3
    // settings and ticks would change."
    summary.append(m_plan.totalWrites() == 0
            ? QStringLiteral("Nothing would change.")
            : QStringLiteral("%1 would change.")
                  .arg(plural(m_plan.totalWrites(), QStringLiteral("setting"), QStringLiteral("settings and ticks"))));
    if (!m_source->exportedAt.isEmpty()) {
        summary.append(QStringLiteral("Exported %1 by version %2.").arg(m_source->exportedAt, m_source->appVersion));
    }
    if (m_source->skipped > 0) {
        // Both texts go into one arg call, which fills the places in a single pass. The examples
        // come from the file, and a "%2" inside them would be replaced if the calls were chained.
        summary.append(QStringLiteral("%1 left out (unknown keys or values of the wrong type): %2.")
                           .arg(plural(m_source->skipped, QStringLiteral("entry"), QStringLiteral("entries")),
                               m_source->skippedExamples.join(QStringLiteral(", "))));
    }
    m_previewSummary = summary.join(QLatin1Char(' '));
    Q_EMIT previewChanged();
}

void PlayerDataScript::confirmImport()
{
    if (!m_source) {
        return;
    }
    QString error;
    if (m_service.apply(m_plan, m_sourceName, m_mode, &error)) {
        setStatus(QStringLiteral("ready"),
            QStringLiteral("Imported %1: %2.")
                .arg(m_sourceName, plural(m_plan.totalWrites(), QStringLiteral("change"), QStringLiteral("changes"))));
    } else {
        setStatus(QStringLiteral("error"), QStringLiteral("Nothing was imported. %1").arg(error));
    }
    // The source is dropped after success and failure alike, so a second confirmation stops at the
    // guard above and another attempt has to read the file again. previewChanged follows because
    // hasSource depends on it.
    m_source.reset();
    Q_EMIT previewChanged();
    if (m_preview) {
        m_preview->close();
    }
    refreshHistory();
}

void PlayerDataScript::cancelImport()
{
    // Dropping the source is all a cancel needs, as planning has not gone through the service's
    // apply.
    m_source.reset();
    Q_EMIT previewChanged();
    if (m_preview) {
        m_preview->close();
    }
}

void PlayerDataScript::undoLastImport()
{
    QString error;
    if (m_service.undoLastImport(&error)) {
        setStatus(QStringLiteral("ready"), QStringLiteral("The last import was undone."));
    } else {
        setStatus(QStringLiteral("error"), error);
    }
    // Runs on failure too, so the rows and canUndo match what the store holds now.
    refreshHistory();
}

void PlayerDataScript::refreshHistory()
{
    QList<FamilyCountRow*> rows;
    for (const HistoryEntry& entry : m_service.history()) {
        const QDateTime at = QDateTime::fromString(entry.at, Qt::ISODate);
        // A time that does not parse is shown as it was stored instead of being left blank.
        const QString when = at.isValid() ? at.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : entry.at;
        QString title;
        if (entry.kind == QLatin1String("undo")) {
            title = QStringLiteral("%1 · Undo of the import of %2").arg(when, entry.file);
        } else {
            // Any mode other than "replace" reads as a merge, for example "Merged data.json
            // (undone)" after the time.
            title = QStringLiteral("%1 · %2 %3%4")
                        .arg(when,
                            entry.mode == QLatin1String("replace") ? QStringLiteral("Replaced from")
                                                                   : QStringLiteral("Merged"),
                            entry.file, entry.undone ? QStringLiteral(" (undone)") : QString());
        }
        rows.append(new FamilyCountRow(title, PlayerDataService::describe(entry), this));
    }
    replaceRows(m_historyRows, rows);
    // Cached together with the rows so that one historyChanged covers both.
    m_canUndo = m_service.canUndo();
    Q_EMIT historyChanged();
}

QQmlListProperty<FamilyCountRow> PlayerDataScript::previewRows()
{
    return listOf(this, &m_previewRows);
}

QQmlListProperty<FamilyCountRow> PlayerDataScript::historyRows()
{
    return listOf(this, &m_historyRows);
}

} // namespace lantern
