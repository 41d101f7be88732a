/*
 * Averages the scheduler's frame times into a rate and tells the views only when its rounded-up
 * text changes.
 */
#include "app/widgets/ShowFPS.h"

#include "platform/QmlInstances.h"
#include "platform/Scheduler.h"

#include <cmath>

namespace lantern {

ShowFPS::ShowFPS(Scheduler& scheduler, QObject* parent)
    : QObject(parent)
{
    connect(&scheduler, &Scheduler::frame, this, &ShowFPS::update);
}

void ShowFPS::update(double dtSeconds)
{
    // Each frame closes a tenth of the gap: from 0, steady frames of 0.02 s start near 500 and
    // settle towards 50.
    m_deltaTime += (dtSeconds - m_deltaTime) * 0.1;
    // Guards the division below until a frame of positive length has come.
    if (m_deltaTime <= 0) {
        return;
    }
    const QString text = QString::number(qint64(std::ceil(1.0 / m_deltaTime)));
    if (text != m_fpsText) {
        m_fpsText = text;
        Q_EMIT fpsTextChanged();
    }
}

ShowFPS* ShowFPS::create(QQmlEngine* engine, QJSEngine*)
{
    return QmlInstances::lookup<ShowFPS>(engine);
}

} // namespace lantern
