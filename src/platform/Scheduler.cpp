#include "platform/Scheduler.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <map>
#include <utility>

namespace lantern {

namespace {
    // A task may sleep again once resumed at the end; a bounded number of rounds ends any loop of
    // them.
    constexpr int kFinalRounds = 100;
} // namespace

struct QtScheduler::Impl {
    TimerId nextId = 1;
    std::map<TimerId, QPointer<QTimer>> timers;
    // The tasks waiting in `sleep`, by the id of the timer that will resume them.
    std::map<TimerId, std::coroutine_handle<>> sleepers;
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
    d->frameTimer.stop();
    for (int round = 0; round < kFinalRounds && !d->sleepers.empty(); ++round) {
        const auto waking = std::exchange(d->sleepers, {});
        for (const auto& [id, handle] : waking) {
            const auto it = d->timers.find(id);
            if (it != d->timers.end()) {
                delete it->second.data();
                d->timers.erase(it);
            }
        }
        for (const auto& [id, handle] : waking) {
            handle.resume();
        }
    }
    for (auto& [id, timer] : d->timers) {
        delete timer.data();
    }
    delete d;
}

void QtScheduler::startOnce(TimerId id, int ms, Callback callback)
{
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
}

Scheduler::TimerId QtScheduler::callLater(int ms, Callback callback)
{
    const TimerId id = d->nextId++;
    startOnce(id, ms, std::move(callback));
    return id;
}

Scheduler::TimerId QtScheduler::resumeLater(int ms, std::coroutine_handle<> handle)
{
    const TimerId id = d->nextId++;
    d->sleepers.emplace(id, handle);
    startOnce(id, ms, [this, id] {
        const auto it = d->sleepers.find(id);
        if (it == d->sleepers.end()) {
            return;
        }
        const std::coroutine_handle<> sleeper = it->second;
        d->sleepers.erase(it);
        sleeper.resume();
    });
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
    d->sleepers.erase(id);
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
