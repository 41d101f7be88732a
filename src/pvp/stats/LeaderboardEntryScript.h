#pragma once

#include "pvp/stats/QELPvPSearchScript.h"
#include "pvp/stats/Records.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace lantern {

/// One row of the wins leaderboard: place, name and wins; its "..." button looks the player up
/// in the stats search.
class LeaderboardEntryScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The leaderboard makes its rows")
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString position READ position NOTIFY changed)
    Q_PROPERTY(QString wins READ wins NOTIFY changed)
public:
    using QObject::QObject;

    void init(const BRLeaderboardEntry& entry, int pos);
    void setScript(QELPvPSearchScript* search) { m_search = search; }
    /// Searches this row's player and opens the stats panel.
    Q_INVOKABLE void moreClicked();

    [[nodiscard]] QString name() const { return m_entry.name; }
    [[nodiscard]] QString position() const { return m_position; }
    [[nodiscard]] QString wins() const { return m_wins; }
    [[nodiscard]] const BRLeaderboardEntry& entry() const { return m_entry; }

Q_SIGNALS:
    void changed();

private:
    BRLeaderboardEntry m_entry;
    QString m_position;
    QString m_wins;
    QPointer<QELPvPSearchScript> m_search;
};

} // namespace lantern
