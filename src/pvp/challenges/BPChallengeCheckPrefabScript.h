#pragma once

#include "pvp/challenges/Records.h"
#include "pvp/challenges/RowRemovalTimer.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace lantern {

class BPInfoPrefabScript;
struct ChallengeContext;

/// One challenge of a checklist: its text with the counter and time-limited badges taken out, its
/// reward icon, the video-guide button and the tick. A tap flips and stores the tick at once; in
/// the remaining-challenges list a ticked row leaves after three seconds unless it is unticked
/// within them.
class BPChallengeCheckPrefabScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its wiring")
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString counterText READ counterText NOTIFY changed)
    Q_PROPERTY(bool counterVisible READ counterVisible NOTIFY changed)
    Q_PROPERTY(bool timeLimitedVisible READ timeLimitedVisible NOTIFY changed)
    Q_PROPERTY(bool videoVisible READ videoVisible CONSTANT)
    Q_PROPERTY(QString rewardText READ rewardText CONSTANT)
    Q_PROPERTY(bool rewardIconVisible READ rewardIconVisible CONSTANT)
    Q_PROPERTY(bool rewardIsTiers READ rewardIsTiers CONSTANT)
    Q_PROPERTY(QString rewardIcon READ rewardIcon CONSTANT)
    Q_PROPERTY(bool isDone READ isDone NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool leaving READ leaving NOTIFY changed)
    Q_PROPERTY(int leaveDelayMs READ leaveDelayMs CONSTANT)
public:
    static constexpr const char* kTimeLimited = "(Time limited)";
    /// How long a ticked row of the remaining-challenges list stays before it leaves.
    static constexpr int kRemoveDelayMs = 3000;
    /// A guide address shorter than this shows no video button.
    static constexpr int kMinGuideLength = 6;

    BPChallengeCheckPrefabScript(ChallengeContext& context, QObject* parent = nullptr);

    void init(const BPChallenge& challenge, BPInfoPrefabScript* infoScript, int season, const QString& section,
        int challengeIndex, bool autoRemove);
    /// Flips the tick, stores it and updates the section's counts.
    Q_INVOKABLE void Tapped();
    /// Opens the challenge's video guide in the browser.
    Q_INVOKABLE void ClickYT();
    /// The row leaves its sheet: a removal wait still running ends here.
    void cancelRemoval() { m_removal.cancel(); }

    [[nodiscard]] static QString kind() { return QStringLiteral("challenge"); }
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] QString counterText() const { return m_counterText; }
    [[nodiscard]] bool counterVisible() const { return m_counterVisible; }
    [[nodiscard]] bool timeLimitedVisible() const { return m_timeLimited; }
    [[nodiscard]] bool videoVisible() const { return m_challenge.guide.size() >= kMinGuideLength; }
    [[nodiscard]] QString rewardText() const { return m_challenge.reward; }
    [[nodiscard]] bool rewardIconVisible() const { return rewardIsTiers() || m_challenge.reward.size() > 1; }
    /// Battle-pass tiers keep the row's own reward icon.
    [[nodiscard]] bool rewardIsTiers() const { return m_challenge.reward.contains(QLatin1String("tiers")); }
    /// The item's icon; empty for tiers (the row's own icon) and for no reward.
    [[nodiscard]] QString rewardIcon() const { return m_rewardIcon; }
    [[nodiscard]] bool isDone() const { return m_isDone; }
    [[nodiscard]] bool shown() const { return m_shown; }
    /// Ticked and waiting to leave: the view shows that a tap now keeps it.
    [[nodiscard]] bool leaving() const { return m_removal.pending(); }
    [[nodiscard]] static int leaveDelayMs() { return kRemoveDelayMs; }
    [[nodiscard]] bool autoRemove() const { return m_autoRemove; }
    [[nodiscard]] int challengeIndex() const { return m_index; }

    /// Splits a description into its badges and text: "(Time limited)" is taken out, and a text
    /// holding both "/" and ":" has its counter before the first ":".
    struct Parsed {
        QString text;
        QString counter;
        bool hasCounter = false;
        bool timeLimited = false;
    };
    [[nodiscard]] static Parsed parseDescription(QString description);

Q_SIGNALS:
    void changed();

private:
    void updateText();

    ChallengeContext& m_context;
    QPointer<BPInfoPrefabScript> m_info;
    BPChallenge m_challenge;
    int m_season = 0;
    QString m_section;
    int m_index = 0;
    bool m_autoRemove = false;
    bool m_isDone = false;
    bool m_shown = true;
    QString m_text;
    QString m_counterText;
    bool m_counterVisible = false;
    bool m_timeLimited = false;
    QString m_rewardIcon;
    RowRemovalTimer m_removal;
};

} // namespace lantern
