#include "root/SlicedIncubationController.h"

namespace lantern {

void SlicedIncubationController::incubatingObjectCountChanged(int count)
{
    if (count > 0) {
        scheduleSlice();
    }
}

void SlicedIncubationController::scheduleSlice()
{
    if (m_scheduled) {
        return;
    }
    m_scheduled = true;
    // Queued, so that the slice runs after the events already waiting (a frame, a tap).
    QMetaObject::invokeMethod(this, &SlicedIncubationController::runSlice, Qt::QueuedConnection);
}

void SlicedIncubationController::runSlice()
{
    m_scheduled = false;
    incubateFor(kSliceMs);
    if (incubatingObjectCount() > 0) {
        scheduleSlice();
    }
}

} // namespace lantern
