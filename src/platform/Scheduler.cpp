#include "platform/Scheduler.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <map>

namespace lantern {

struct QtScheduler::Impl {
    TimerId nextId = 1;
    std::map<TimerId, QPointer<QTimer>> timers;
    QTimer frameTimer;
    QElapsedTimer frameClock;
};

QtScheduler::QtScheduler(QObject* parent)
    : Scheduler(parent)
    , d(new Impl)
{
    d->frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&d->frameTimer, &QTimer::timeout, this, [this] {
        const double dt = double(d->frameClock.restart()) / 1000.0;
        emitFrame(dt);
    });
}

QtScheduler::~QtScheduler()
{
    for (auto& [id, timer] : d->timers) {
        delete timer.data();
    }
    delete d;
}

Scheduler::TimerId QtScheduler::callLater(int ms, Callback callback)
{
    const TimerId id = d->nextId++;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    // A coarse timer may fire up to 5 % late or early (25 ms of the loading screen's half-second
    // wait); one-shot waits are few, so they keep to the millisecond.
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, id, timer, callback = std::move(callback)] {
        d->timers.erase(id);
        timer->deleteLater();
        callback();
    });
    d->timers[id] = timer;
    timer->start(ms);
    return id;
}

Scheduler::TimerId QtScheduler::repeat(int ms, Callback callback)
{
    const TimerId id = d->nextId++;
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, std::move(callback));
    d->timers[id] = timer;
    timer->start(ms);
    return id;
}

void QtScheduler::cancel(TimerId id)
{
    auto it = d->timers.find(id);
    if (it == d->timers.end()) {
        return;
    }
    if (it->second) {
        it->second->stop();
        it->second->deleteLater();
    }
    d->timers.erase(it);
}

void QtScheduler::startFrames(int fps)
{
    d->frameClock.start();
    d->frameTimer.start(1000 / std::max(1, fps));
}

} // namespace lantern
