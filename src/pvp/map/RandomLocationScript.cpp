/*
 * Picks a random location and reveals its name by a repeating timer, one more character per step.
 * A nonzero m_timer means a reveal is running.
 */
#include "pvp/map/RandomLocationScript.h"

#include <algorithm>

namespace lantern {

RandomLocationScript::RandomLocationScript(Scheduler& scheduler, Pick pick, QObject* parent)
    : QObject(parent)
    , m_scheduler(scheduler)
    , m_pick(std::move(pick))
{
}

RandomLocationScript::~RandomLocationScript()
{
    stopReveal();
}

void RandomLocationScript::SetData(const QStringList& locations)
{
    m_locations = locations;
    Q_EMIT changed();
}

int RandomLocationScript::pick(int bound)
{
    if (m_pick) {
        // Keeps a supplied picker's result a valid list index; bound must be at least 1, which
        // randomAndShow ensures.
        return std::clamp(m_pick(bound), 0, bound - 1);
    }
    if (!m_random) {
        m_random.emplace(QRandomGenerator::system()->generate());
    }
    return int(m_random->bounded(bound));
}

void RandomLocationScript::randomAndShow()
{
    if (m_locations.isEmpty()) {
        return;
    }
    // A new tap ends the running reveal, so two timers never advance the same count.
    stopReveal();
    m_location = m_locations.at(pick(int(m_locations.size())));
    m_holderVisible = true;
    m_revealed = 0;
    m_timer = m_scheduler.repeat(kRevealStepMs, [this] { revealStep(); });
    Q_EMIT changed();
}

void RandomLocationScript::revealStep()
{
    ++m_revealed;
    if (m_revealed >= m_location.size()) {
        m_revealed = m_location.size();
        // Stopped before the signal, so revealing already reads false; a five-letter name ends on
        // the fifth step.
        stopReveal();
    }
    Q_EMIT changed();
}

void RandomLocationScript::stopReveal()
{
    if (m_timer != 0) {
        m_scheduler.cancel(m_timer);
        m_timer = 0;
    }
}

} // namespace lantern
