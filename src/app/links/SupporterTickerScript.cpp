/*
 * Rotates supporter names in groups on a timer, or shows a notice instead, by the parity of the
 * stored launch count. start and SetPatreaons can come in either order: with names to show, the
 * later one sets the cycling going. The list and its index are shared by the rebuild and the
 * timer's task.
 */
#include "app/links/SupporterTickerScript.h"

#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "platform/QmlInstances.h"

namespace lantern {

SupporterTickerScript* SupporterTickerScript::create(QQmlEngine* engine, QJSEngine*)
{
    return QmlInstances::lookup<SupporterTickerScript>(engine);
}

SupporterTickerScript::SupporterTickerScript(PrefStore& prefs, Scheduler& scheduler, QObject* parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_scheduler(scheduler)
{
}

SupporterTickerScript::~SupporterTickerScript()
{
    // The timer's task captures this object, so it must be cancelled before the object goes; 0
    // means no timer was started.
    if (m_timer != 0) {
        m_scheduler.cancel(m_timer);
    }
}

void SupporterTickerScript::start()
{
    const bool odd = m_prefs.getInt(QStringLiteral("RATE_LAUNCHES"), 0) % 2 == 1;
    // Both flags begin false, so on an even launch the first start passes on the second test alone
    // and still announces the notice.
    if (m_tickerVisible != odd || m_noticeVisible == odd) {
        m_tickerVisible = odd;
        m_noticeVisible = !odd;
        Q_EMIT visibilityChanged();
    }
    // The names may have arrived before this start: the data store starts on its own.
    if (m_tickerVisible && !m_cycleList.isEmpty()) {
        startCycling();
    }
}

void SupporterTickerScript::SetMythics(const QStringList& names)
{
    // Only stored; the names can join the cycle when SetPatreaons next rebuilds it.
    m_mcredits = names;
}

void SupporterTickerScript::SetPatreaons(const QStringList& names)
{
    m_scredits = names;
    updateCycleList();
    if (m_tickerVisible) {
        startCycling();
    }
}

void SupporterTickerScript::updateCycleList()
{
    m_cycleList = m_scredits;
    if (m_scredits.size() < kFirstTierBelow) {
        m_cycleList += m_mcredits;
    }
    m_cycleIndex = 0;
    Log::debug(QStringLiteral("ticker"), QStringLiteral("CyclieList C: ") + QString::number(m_cycleList.size()));
}

void SupporterTickerScript::startCycling()
{
    // A running task reads m_cycleList afresh at each tick, so a rebuilt list needs no second
    // timer.
    if (m_routineStarted) {
        return;
    }
    m_routineStarted = true;
    showNextGroup();
    m_timer = m_scheduler.repeat(kCycleMs, [this] { showNextGroup(); });
}

void SupporterTickerScript::showNextGroup()
{
    const int total = int(m_cycleList.size());
    if (m_cycleIndex >= total) {
        m_cycleIndex = 0;
    }
    // A group ends at the end of the list, so the last one may be short; the next starts over.
    const int count = std::min(kGroupSize, total - m_cycleIndex);
    const QString text = m_cycleList.mid(m_cycleIndex, count).join(QStringLiteral(", "));
    // With 7 names the index goes 0, 3, 6 and back to 0, in groups of 3, 3 and 1.
    m_cycleIndex += count;
    if (m_cycleIndex >= total) {
        m_cycleIndex = 0;
    }
    if (m_supporterText != text) {
        m_supporterText = text;
        Q_EMIT supporterTextChanged();
    }
}

} // namespace lantern
