#pragma once

#include "pvp/challenges/Records.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class BPCheckListPanel;
class BPInfoPrefabScript;

/// The summary bar above the battle-pass sections: the done and total counts of all sections
/// together; a tap opens the list of every challenge not yet done.
class BPSummaryScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its wiring")
    Q_PROPERTY(QString countText READ countText NOTIFY statsChanged)
    Q_PROPERTY(bool complete READ complete NOTIFY statsChanged)
    Q_PROPERTY(bool hasSections READ hasSections NOTIFY statsChanged)
public:
    explicit BPSummaryScript(BPCheckListPanel& checkList, QObject* parent = nullptr);

    void SetSections(const QList<BPInfoPrefabScript*>& rows);
    /// Adds up the rows' last counts; without rows it leaves the bar as it is.
    void updateStats();
    /// Opens the remaining challenges of all sections.
    Q_INVOKABLE void clicked();

    [[nodiscard]] BPSectionStats stats() const { return m_stats; }
    [[nodiscard]] QString countText() const;
    [[nodiscard]] bool complete() const { return m_stats.complete(); }
    [[nodiscard]] bool hasSections() const { return !m_rows.isEmpty(); }

Q_SIGNALS:
    void statsChanged();

private:
    BPCheckListPanel& m_checkList;
    QList<QPointer<BPInfoPrefabScript>> m_rows;
    BPSectionStats m_stats;
};

} // namespace lantern
