#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

namespace lantern::test {

/// Runs the event loop until `done` holds or `boundMs` of wall time pass (a bound, never a wait
/// the test relies on). `eachTurn` runs after every turn, e.g. to move virtual time along.
template <class Done, class Turn>
bool spinUntil(Done done, Turn eachTurn, int boundMs = 15000)
{
    QElapsedTimer wall;
    wall.start();
    while (!done()) {
        if (wall.elapsed() > boundMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        eachTurn();
    }
    return true;
}

template <class Done>
bool spinUntil(Done done, int boundMs = 15000)
{
    return spinUntil(done, [] {}, boundMs);
}

} // namespace lantern::test
