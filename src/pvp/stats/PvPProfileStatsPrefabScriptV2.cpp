/*
 * Turns one block of mode statistics into display texts: three headlines and six rows. load does
 * all the formatting and stores the results, then emits loaded once, and the getters only read
 * what it stored. The headline texts are joined on demand from the stored labels and values with
 * the fixed colours.
 */
#include "pvp/stats/PvPProfileStatsPrefabScriptV2.h"

namespace lantern {
namespace {

    QString headline(const char* color, const QString& label, const QString& value)
    {
        // All three arguments are filled in one pass, so a percent sign followed by a digit inside
        // a label or value is not taken for a placeholder. With 3 wins, winsText gives the tagged
        // word Wins, a line break and then 3.
        return QStringLiteral("<color=#%1>%2</color>\n%3").arg(QLatin1String(color), label, value);
    }

} // namespace

// m_rows is a member that also has this object as its parent. It is destroyed before the QObject
// base and leaves the list of children then, so it is not deleted twice.
PvPProfileStatsPrefabScriptV2::PvPProfileStatsPrefabScriptV2(QObject* parent)
    : QObject(parent)
    , m_rows(this)
{
}

int PvPProfileStatsPrefabScriptV2::getTop2(const QString& kind)
{
    // Matches a case-sensitive part of the text, so a longer key containing "solo" also gives 10.
    if (kind.contains(QLatin1String("solo"))) {
        return 10;
    }
    if (kind.contains(QLatin1String("duos"))) {
        return 5;
    }
    if (kind.contains(QLatin1String("squads"))) {
        return 3;
    }
    return 10;
}

int PvPProfileStatsPrefabScriptV2::getTop3(const QString& kind)
{
    if (kind.contains(QLatin1String("solo"))) {
        return 25;
    }
    if (kind.contains(QLatin1String("duos"))) {
        return 12;
    }
    if (kind.contains(QLatin1String("squads"))) {
        return 6;
    }
    return 25;
}

void PvPProfileStatsPrefabScriptV2::load(const BRStats& stats, const QString& type)
{
    m_type = type;
    m_wins = QString::number(stats.wins);
    if (type == QLatin1String("totals")) {
        // Totals mix all squad sizes, so the label joins the three sizes getTop2 returns for solo,
        // duos and squads; the next label does so for getTop3.
        m_top2Label = QStringLiteral("Top 10/5/3");
        m_top3Label = QStringLiteral("Top 25/12/6");
    } else if (type == QLatin1String("ltm")) {
        m_top2Label = QStringLiteral("'Second'");
        m_top3Label = QStringLiteral("'Third'");
    } else {
        // For "duos" these two labels become "Top 5" and "Top 12".
        m_top2Label = QStringLiteral("Top %1").arg(getTop2(type));
        m_top3Label = QStringLiteral("Top %1").arg(getTop3(type));
    }
    m_top2Value = QString::number(stats.secondPlace);
    m_top3Value = QString::number(stats.thirdPlace);
    // Kept without a percent sign; only the row below adds one.
    m_winPercentage = stats.winPercentage;
    m_killsPerDeath = stats.killsPerDeath;

    const auto row = [](const QString& title, const QString& value) {
        StatRow r;
        r.title = title;
        r.value1 = value;
        r.plain1 = value;
        return r;
    };
    m_rows.setRows({
        row(QStringLiteral("Score"), QString::number(stats.score)),
        row(QStringLiteral("Matches Played"), QString::number(stats.matches)),
        row(QStringLiteral("Win Percentage"), stats.winPercentage + QLatin1Char('%')),
        row(QStringLiteral("Kills"), QString::number(stats.kills)),
        row(QStringLiteral("Kills/Match"), stats.killsPerMatch),
        row(QStringLiteral("K/D Ratio"), stats.killsPerDeath),
    });
    // Comes last because every changing property shares this signal, and its readers must find the
    // labels, values and rows of the same block.
    Q_EMIT loaded();
}

QString PvPProfileStatsPrefabScriptV2::winsText() const
{
    return headline(colorStrWin, QStringLiteral("Wins"), m_wins);
}

QString PvPProfileStatsPrefabScriptV2::top2Text() const
{
    return headline(colorStrTop3, m_top2Label, m_top2Value);
}

QString PvPProfileStatsPrefabScriptV2::top3Text() const
{
    return headline(colorStrTop6, m_top3Label, m_top3Value);
}

QColor PvPProfileStatsPrefabScriptV2::winColor()
{
    // The constants leave out the "#" for use inside the colour tag, but QColor needs it to read a
    // hexadecimal name.
    return QColor(QLatin1Char('#') + QLatin1String(colorStrWin));
}

QColor PvPProfileStatsPrefabScriptV2::top2Color()
{
    return QColor(QLatin1Char('#') + QLatin1String(colorStrTop3));
}

QColor PvPProfileStatsPrefabScriptV2::top3Color()
{
    return QColor(QLatin1Char('#') + QLatin1String(colorStrTop6));
}

} // namespace lantern
