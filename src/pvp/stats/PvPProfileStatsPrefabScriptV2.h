#pragma once

#include "pvp/stats/Records.h"
#include "pvp/stats/StatRowModel.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lantern {

/// The stats block of the PvP search: three headlines (wins and the two placement bands, whose
/// names depend on the mode) over six rows. The headline texts carry colour tags; the plain
/// labels and values beside them serve views that lay the headlines out themselves.
class PvPProfileStatsPrefabScriptV2 : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The stats search holds its stats block")
    Q_PROPERTY(QString type READ type NOTIFY loaded)
    Q_PROPERTY(QString winsText READ winsText NOTIFY loaded)
    Q_PROPERTY(QString top2Text READ top2Text NOTIFY loaded)
    Q_PROPERTY(QString top3Text READ top3Text NOTIFY loaded)
    Q_PROPERTY(QString wins READ wins NOTIFY loaded)
    Q_PROPERTY(QString top2Label READ top2Label NOTIFY loaded)
    Q_PROPERTY(QString top2Value READ top2Value NOTIFY loaded)
    Q_PROPERTY(QString top3Label READ top3Label NOTIFY loaded)
    Q_PROPERTY(QString top3Value READ top3Value NOTIFY loaded)
    Q_PROPERTY(QString winPercentage READ winPercentage NOTIFY loaded)
    Q_PROPERTY(QString killsPerDeath READ killsPerDeath NOTIFY loaded)
    Q_PROPERTY(lantern::StatRowModel* rows READ rowsPointer CONSTANT)
    Q_PROPERTY(QColor winColor READ winColor CONSTANT)
    Q_PROPERTY(QColor top2Color READ top2Color CONSTANT)
    Q_PROPERTY(QColor top3Color READ top3Color CONSTANT)
public:
    // Headline colours, hexadecimal without "#".
    static constexpr const char* colorStrWin = "FAE469";
    static constexpr const char* colorStrTop3 = "14C1FA";
    static constexpr const char* colorStrTop6 = "C58CFF";

    explicit PvPProfileStatsPrefabScriptV2(QObject* parent = nullptr);

    /// Shows one mode block; `type` is "totals", "solo", "duos", "squads" or "ltm".
    void load(const BRStats& stats, const QString& type);

    /// The first placement band's size for a mode: 10 solo, 5 duos, 3 squads, else 10.
    [[nodiscard]] static int getTop2(const QString& kind);
    /// The second band's size: 25 solo, 12 duos, 6 squads, else 25.
    [[nodiscard]] static int getTop3(const QString& kind);

    [[nodiscard]] QString type() const { return m_type; }
    [[nodiscard]] QString winsText() const;
    [[nodiscard]] QString top2Text() const;
    [[nodiscard]] QString top3Text() const;
    [[nodiscard]] QString wins() const { return m_wins; }
    [[nodiscard]] QString top2Label() const { return m_top2Label; }
    [[nodiscard]] QString top2Value() const { return m_top2Value; }
    [[nodiscard]] QString top3Label() const { return m_top3Label; }
    [[nodiscard]] QString top3Value() const { return m_top3Value; }
    [[nodiscard]] QString winPercentage() const { return m_winPercentage; }
    [[nodiscard]] QString killsPerDeath() const { return m_killsPerDeath; }
    [[nodiscard]] StatRowModel& rows() { return m_rows; }
    /// The headline colours, for views that lay the headlines out themselves.
    [[nodiscard]] static QColor winColor();
    [[nodiscard]] static QColor top2Color();
    [[nodiscard]] static QColor top3Color();

Q_SIGNALS:
    void loaded();

private:
    StatRowModel* rowsPointer() { return &m_rows; }

    QString m_type;
    QString m_wins;
    QString m_top2Label;
    QString m_top2Value;
    QString m_top3Label;
    QString m_top3Value;
    QString m_winPercentage;
    QString m_killsPerDeath;
    StatRowModel m_rows;
};

} // namespace lantern
