#pragma once

#include "platform/Scheduler.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace lantern {

class PrefStore;

/// The strip that cycles through the supporters' names, three at a time every five seconds. It
/// shows on odd launches; even launches show a fixed notice instead. The crowdfunding names come
/// first, and the first-tier names join them while there are fewer than 20 crowdfunding names.
/// One cycling task runs per run; a new list restarts the cycle from its first name.
class SupporterTickerScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool tickerVisible READ tickerVisible NOTIFY visibilityChanged)
    Q_PROPERTY(bool noticeVisible READ noticeVisible NOTIFY visibilityChanged)
    Q_PROPERTY(QString supporterText READ supporterText NOTIFY supporterTextChanged)
public:
    static constexpr int kCycleMs = 5000;
    static constexpr int kGroupSize = 3;
    /// Below this many crowdfunding names the first-tier names are cycled too.
    static constexpr int kFirstTierBelow = 20;

    SupporterTickerScript(PrefStore& prefs, Scheduler& scheduler, QObject* parent = nullptr);
    ~SupporterTickerScript() override;

    /// The app's one, for the views.
    static SupporterTickerScript* create(QQmlEngine* engine, QJSEngine* js);

    /// When the main screen starts: the ticker on odd launches, the notice on even ones.
    void start();
    /// The first-tier supporters' names.
    void SetMythics(const QStringList& names);
    /// The crowdfunding supporters' names: rebuilds the cycle and starts it once per run.
    void SetPatreaons(const QStringList& names);

    [[nodiscard]] bool tickerVisible() const { return m_tickerVisible; }
    [[nodiscard]] bool noticeVisible() const { return m_noticeVisible; }
    [[nodiscard]] QString supporterText() const { return m_supporterText; }
    [[nodiscard]] const QStringList& cycleList() const { return m_cycleList; }
    [[nodiscard]] int cycleIndex() const { return m_cycleIndex; }
    [[nodiscard]] bool routineStarted() const { return m_routineStarted; }

Q_SIGNALS:
    void visibilityChanged();
    void supporterTextChanged();

private:
    void updateCycleList();
    void startCycling();
    void showNextGroup();

    PrefStore& m_prefs;
    Scheduler& m_scheduler;
    QStringList m_mcredits;
    QStringList m_scredits;
    QStringList m_cycleList;
    int m_cycleIndex = 0;
    bool m_routineStarted = false;
    Scheduler::TimerId m_timer = 0;
    bool m_tickerVisible = false;
    bool m_noticeVisible = false;
    QString m_supporterText;
};

} // namespace lantern
