#pragma once

#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <functional>

namespace lantern {

/// Runs work away from the UI thread and brings it back to the main loop, so a long decode never
/// holds up a frame. `work` runs on a worker thread and must only touch what it captured by value;
/// `done` then runs on `context`'s thread, and not at all once `context` has gone.
class BackgroundWork {
public:
    BackgroundWork() = default;
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;
    virtual ~BackgroundWork() = default;

    virtual void run(QObject* context, std::function<void()> work, std::function<void()> done) = 0;
};

/// Background work on a small pool of its own threads. Destroying it waits for work that has
/// started; the hand-overs of such work are dropped when their context has gone.
class ThreadPoolWork final : public BackgroundWork {
public:
    explicit ThreadPoolWork(int threads = 2);
    ~ThreadPoolWork() override;

    void run(QObject* context, std::function<void()> work, std::function<void()> done) override;

private:
    // Hand-overs are queued to this object, which outlives every worker: the context itself may
    // be gone by the time a worker finishes, and is only looked at on its own thread.
    QObject m_home;
    QThreadPool m_pool;
};

} // namespace lantern
