#pragma once

#include "pve/collection/CBSumRowScript.h"
#include "pve/collection/CollectionSources.h"
#include "pve/collection/Records.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <vector>

namespace lantern {

class DialogPanelScript;
class MyMythicLeadsListScript;
class Panel;
class PrefStore;

/// The collection-book summary: 22 rows (four hero classes, three trap types, twelve weapon
/// categories, survivors, defenders and lead survivors) counting, per rarity, the booked slots
/// over all slots from the booked flags alone. A cell opens exactly its missing items (or the
/// squad page of its kind). It counts again whenever it comes back to the top, so ticks made in
/// a drill-down show on return.
class CBSummaryScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the collection book's wiring")
    Q_PROPERTY(QQmlListProperty<lantern::CBSumRowScript> rows READ rowsProperty CONSTANT)
public:
    /// The lead and defender lists, read at every count.
    using SquadLists
        = std::function<std::pair<const std::vector<MythicLeadGroup>*, const std::vector<DefenderGroup>*>()>;

    CBSummaryScript(PrefStore& prefs, DialogPanelScript& dialog, MyMythicLeadsListScript& squads, SquadLists squadLists,
        Panel* panel, QObject* parent = nullptr);

    /// The heroes, traps and weapons, and the lists that open their missing items.
    void setSources(CollectionSources sources, CollectionDrillDowns drillDowns);

    Q_INVOKABLE void initAndShow();
    /// Counts every row again, in the order hero classes, trap types, weapon categories,
    /// survivors, defenders, leads.
    Q_INVOKABLE void Summarize();
    Q_INVOKABLE void showHelp();

    [[nodiscard]] const QList<QObject*>& rows() const { return m_rows; }
    [[nodiscard]] CBSumRowScript* row(const QString& title) const;
    [[nodiscard]] QQmlListProperty<CBSumRowScript> rowsProperty();

private:
    CBSumRowScript* addRow(const QString& title, CBSumRowScript::Columns columns, bool dash = false);
    void wireDrillDowns();
    void calculateHeroes(CBSumRowScript& row, const QString& heroClass);
    void calculateTraps(CBSumRowScript& row, const std::vector<BookItem>& traps, const QString& trapType);
    void calculateWeapons(CBSumRowScript& row, const QString& category);
    void calculateSurvivors(CBSumRowScript& row);
    void calculateDefenders(CBSumRowScript& row, const std::vector<DefenderGroup>& defenders);
    void calculateLeads(CBSumRowScript& row, const std::vector<MythicLeadGroup>& groups);
    [[nodiscard]] bool booked(const BookItem& item, int rarity) const;

    PrefStore& m_prefs;
    DialogPanelScript& m_dialog;
    MyMythicLeadsListScript& m_squads;
    SquadLists m_squadLists;
    QPointer<Panel> m_panel;
    CollectionSources m_sources;
    CollectionDrillDowns m_drillDowns;
    QList<QObject*> m_rows;
};

} // namespace lantern
