#pragma once

#include "pvp/challenges/Records.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class BPCheckListPanel;
class BPCheckUtil;
class PvPBPChallengeScript;

/// One section row of the battle-pass view: the section's title, its done count ("3/7", marked
/// complete when all are done), the button that opens its checklist and, when it has one, the
/// button that opens its guide picture.
class BPInfoPrefabScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its wiring")
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool guideVisible READ guideVisible CONSTANT)
    Q_PROPERTY(QString countText READ countText NOTIFY statsChanged)
    Q_PROPERTY(bool complete READ complete NOTIFY statsChanged)
    Q_PROPERTY(int countDone READ countDone NOTIFY statsChanged)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY statsChanged)
public:
    BPInfoPrefabScript(BPCheckUtil& checks, QObject* parent = nullptr);

    void init(const BPSection& section, PvPBPChallengeScript* script, int season, BPCheckListPanel* checkListPanel);
    /// The guide button: opens the section's guide picture.
    Q_INVOKABLE void clicked();
    /// Opens the section's checklist.
    Q_INVOKABLE void checkListClicked();
    /// Counts the section's ticks again and refreshes the summary bar.
    void updateStats();

    [[nodiscard]] int getSeason() const { return m_season; }
    [[nodiscard]] const BPSection& getSection() const { return m_section; }
    /// The counts as last computed.
    [[nodiscard]] BPSectionStats getStats() const { return m_stats; }
    [[nodiscard]] PvPBPChallengeScript* script() const;

    [[nodiscard]] static QString kind() { return QStringLiteral("section"); }
    [[nodiscard]] QString title() const { return m_section.name; }
    [[nodiscard]] bool guideVisible() const { return !m_section.guide.isEmpty(); }
    [[nodiscard]] QString countText() const;
    [[nodiscard]] bool complete() const { return m_stats.complete(); }
    [[nodiscard]] int countDone() const { return m_stats.countDone; }
    [[nodiscard]] int totalCount() const { return m_stats.totalCount; }

Q_SIGNALS:
    void statsChanged();

private:
    BPCheckUtil& m_checks;
    BPSection m_section;
    QPointer<PvPBPChallengeScript> m_script;
    QPointer<BPCheckListPanel> m_checkList;
    int m_season = 0;
    BPSectionStats m_stats;
};

/// "done/total", as the section rows and the summary bar show their counts.
[[nodiscard]] inline QString countText(const BPSectionStats& stats)
{
    return QString::number(stats.countDone) + QLatin1Char('/') + QString::number(stats.totalCount);
}

} // namespace lantern
