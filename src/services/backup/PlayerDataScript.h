#pragma once

#include "services/backup/FamilyCountRow.h"
#include "services/backup/ImportPlanner.h"
#include "services/backup/PlayerDataService.h"

#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace lantern {

class Panel;

/// The "My Data" panel and its import preview: the file to export to or import from, the
/// preview of an import per family with the player's choices, the confirmation, and the record
/// of changes with the undo of the last import.
class PlayerDataScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The player-data wiring makes it")
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(QString phase READ phase NOTIFY statusChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(bool replace READ replace WRITE setReplace NOTIFY previewChanged)
    Q_PROPERTY(bool takeImported READ takeImported WRITE setTakeImported NOTIFY previewChanged)
    Q_PROPERTY(QString previewTitle READ previewTitle NOTIFY previewChanged)
    Q_PROPERTY(QString previewSummary READ previewSummary NOTIFY previewChanged)
    Q_PROPERTY(bool hasConflicts READ hasConflicts NOTIFY previewChanged)
    Q_PROPERTY(QQmlListProperty<lantern::FamilyCountRow> previewRows READ previewRows NOTIFY previewChanged)
    Q_PROPERTY(QQmlListProperty<lantern::FamilyCountRow> historyRows READ historyRows NOTIFY historyChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY historyChanged)
    Q_PROPERTY(bool hasSource READ hasSource NOTIFY previewChanged)
public:
    PlayerDataScript(PlayerDataService& service, PrefStore& prefs, Panel* panel, Panel* preview, QString defaultPath,
        QObject* parent = nullptr);

    /// The panel opens with the record of changes read afresh.
    Q_INVOKABLE void show();
    Q_INVOKABLE void exportData();
    /// Reads the file and opens the preview, or says why it cannot be imported.
    Q_INVOKABLE void previewImport();
    /// Opens the preview of the chosen file; when it cannot be read the preview says why.
    void openPreview();
    /// Applies the previewed import as chosen and closes the preview.
    Q_INVOKABLE void confirmImport();
    Q_INVOKABLE void cancelImport();
    Q_INVOKABLE void undoLastImport();

    [[nodiscard]] QString path() const { return m_path; }
    void setPath(const QString& path);
    [[nodiscard]] QString phase() const { return m_phase; }
    [[nodiscard]] QString statusText() const { return m_statusText; }
    [[nodiscard]] bool replace() const { return m_mode == ImportMode::Replace; }
    void setReplace(bool replace);
    [[nodiscard]] bool takeImported() const { return m_takeImported; }
    void setTakeImported(bool take);
    [[nodiscard]] QString previewTitle() const { return m_previewTitle; }
    [[nodiscard]] QString previewSummary() const { return m_previewSummary; }
    [[nodiscard]] bool hasConflicts() const { return m_hasConflicts; }
    [[nodiscard]] QQmlListProperty<FamilyCountRow> previewRows();
    [[nodiscard]] QQmlListProperty<FamilyCountRow> historyRows();
    [[nodiscard]] bool canUndo() const { return m_canUndo; }
    [[nodiscard]] bool hasSource() const { return m_source.has_value(); }

    /// The counts of one family in words: "2 added, 1 changed, 5 unchanged, 1 conflict".
    [[nodiscard]] static QString countsText(const FamilyCounts& counts);

Q_SIGNALS:
    void pathChanged();
    void statusChanged();
    void previewChanged();
    void historyChanged();

private:
    void setStatus(const QString& phase, const QString& text);
    void replan();
    void refreshHistory();

    PlayerDataService& m_service;
    PrefStore& m_prefs;
    QPointer<Panel> m_panel;
    QPointer<Panel> m_preview;
    QString m_path;
    QString m_phase = QStringLiteral("ready");
    QString m_statusText;
    std::optional<ImportSource> m_source;
    QString m_sourceName;
    ImportMode m_mode = ImportMode::Merge;
    bool m_takeImported = false;
    ImportPlan m_plan;
    QString m_previewTitle;
    QString m_previewSummary;
    bool m_hasConflicts = false;
    QList<FamilyCountRow*> m_previewRows;
    QList<FamilyCountRow*> m_historyRows;
    bool m_canUndo = false;
};

} // namespace lantern
