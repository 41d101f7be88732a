#pragma once

#include "pvp/stats/Records.h"
#include "pvp/stats/StatRowModel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace lantern {

/// One card of the comparison: two players' blocks of one mode as nine rows, each row marking
/// how much better the stronger player is. Beside the marked texts every row carries the plain
/// values, the signed difference and bar lengths, so the better player reads without colour.
class PvPCompareProfilePrefabScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The comparison makes its cards")
    Q_PROPERTY(QString user1 READ user1 NOTIFY loaded)
    Q_PROPERTY(QString user2 READ user2 NOTIFY loaded)
    Q_PROPERTY(QString mode READ mode NOTIFY loaded)
    Q_PROPERTY(QString modeLabel READ modeLabel NOTIFY loaded)
    Q_PROPERTY(bool soloIcon READ soloIcon NOTIFY loaded)
    Q_PROPERTY(bool duoIcon READ duoIcon NOTIFY loaded)
    Q_PROPERTY(bool squadIcon READ squadIcon NOTIFY loaded)
    Q_PROPERTY(bool lifetimeIcon READ lifetimeIcon NOTIFY loaded)
    Q_PROPERTY(bool ltmIcon READ ltmIcon NOTIFY loaded)
    Q_PROPERTY(lantern::StatRowModel* rows READ rowsPointer CONSTANT)
public:
    /// The mark after the better value: a smaller, green "+P%".
    static constexpr const char* kMarkOpen = "<size=60%><#22F600FF> +";
    static constexpr const char* kMarkClose = "%</color>";

    explicit PvPCompareProfilePrefabScript(QObject* parent = nullptr);

    /// `mode` is "total", "solo", "duos", "squads" or "ltm".
    void load(
        const BRStats& stats1, const QString& user1, const BRStats& stats2, const QString& user2, const QString& mode);

    /// A row of counts or ratios: the greater value is marked with how many percent it is above
    /// the other, when the other is above 0.
    [[nodiscard]] static StatRow calculate(const QString& title, double value1, double value2);
    /// A row of percentages: both print with "%", the greater is marked with the difference in
    /// percentage points.
    [[nodiscard]] static StatRow setValuesPerc(const QString& title, double value1, double value2);
    /// A ratio row whose texts come from the service; a text that is not a number is shown as
    /// received (without tags) and marks nothing.
    [[nodiscard]] static StatRow calculateText(const QString& title, const QString& text1, const QString& text2);
    [[nodiscard]] static StatRow setValuesPercText(const QString& title, const QString& text1, const QString& text2);
    /// A decimal text with "." as the decimal point, or nothing.
    [[nodiscard]] static std::optional<double> parseDecimal(const QString& text);

    [[nodiscard]] QString user1() const { return m_user1; }
    [[nodiscard]] QString user2() const { return m_user2; }
    [[nodiscard]] QString mode() const { return m_mode; }
    [[nodiscard]] QString modeLabel() const { return m_modeLabel; }
    [[nodiscard]] bool soloIcon() const { return m_mode.contains(QLatin1String("solo")); }
    [[nodiscard]] bool duoIcon() const { return m_mode.contains(QLatin1String("duo")); }
    [[nodiscard]] bool squadIcon() const { return m_mode.contains(QLatin1String("squad")); }
    [[nodiscard]] bool lifetimeIcon() const { return m_mode == QLatin1String("total"); }
    [[nodiscard]] bool ltmIcon() const { return m_mode == QLatin1String("ltm"); }
    [[nodiscard]] StatRowModel& rows() { return m_rows; }

Q_SIGNALS:
    void loaded();

private:
    StatRowModel* rowsPointer() { return &m_rows; }

    QString m_user1;
    QString m_user2;
    QString m_mode;
    QString m_modeLabel;
    StatRowModel m_rows;
};

} // namespace lantern
