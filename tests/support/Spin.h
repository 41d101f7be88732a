#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QtGlobal>
#include <algorithm>

namespace lantern::test {

/// How many times the wall-time bounds stretch: a sanitizer build runs several times slower, and
/// sets LANTERN_SPIN_SCALE so the bounds still only catch a hang.
inline int spinScale()
{
    static const int scale = std::max(1, qEnvironmentVariableIntValue("LANTERN_SPIN_SCALE"));
    return scale;
}

/// Runs the event loop until `done` holds or `boundMs` of wall time pass (a bound, never a wait
/// the test relies on). `eachTurn` runs after every turn, e.g. to move virtual time along.
///
/// Each turn also deletes what was handed to `deleteLater`, as the app's own loop does: called
/// from the test's body, outside any running loop, `processEvents` keeps back deletions asked for
/// at that level (by virtual time's callbacks, say), and a view's released delegates would stay
/// in the item tree, still visible, under the rows that replaced them.
template <class Done, class Turn> bool spinUntil(Done done, Turn eachTurn, int boundMs = 15000)
{
    QElapsedTimer wall;
    wall.start();
    while (!done()) {
        if (wall.elapsed() > qint64(boundMs) * spinScale()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        eachTurn();
    }
    return true;
}

template <class Done> bool spinUntil(Done done, int boundMs = 15000)
{
    return spinUntil(
        done, [] {}, boundMs);
}

} // namespace lantern::test
