#pragma once

#include <QObject>
#include <coroutine>
#include <functional>

namespace lantern {

/// Delays, repeating timers and the frame tick. Logic never starts a QTimer by itself: it asks the
/// scheduler, so tests run on virtual time where fifty minutes pass in microseconds.
class Scheduler : public QObject {
    Q_OBJECT
public:
    using TimerId = quint64;
    using Callback = std::function<void()>;

    using QObject::QObject;
    ~Scheduler() override = default;

    /// Runs `callback` once after `ms` milliseconds on the main loop.
    virtual TimerId callLater(int ms, Callback callback) = 0;
    /// Runs `callback` every `ms` milliseconds until cancelled.
    virtual TimerId repeat(int ms, Callback callback) = 0;
    virtual void cancel(TimerId id) = 0;
    /// Resumes a suspended task after `ms` milliseconds: `sleep` below. A scheduler that ends
    /// with such a wait still pending may resume it early, so the task can end and free itself.
    virtual TimerId resumeLater(int ms, std::coroutine_handle<> handle)
    {
        return callLater(ms, [handle] { handle.resume(); });
    }

    /// Awaitable delay for coroutine tasks: `co_await scheduler.sleep(5000);`
    struct SleepAwaiter {
        Scheduler* scheduler;
        int ms;
        [[nodiscard]] bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) const { scheduler->resumeLater(ms, handle); }
        void await_resume() const noexcept { }
    };
    [[nodiscard]] SleepAwaiter sleep(int ms) { return SleepAwaiter { this, ms }; }

    /// One frame has passed; per-frame steps listen to `frame`.
    void emitFrame(double dtSeconds) { Q_EMIT frame(dtSeconds); }

Q_SIGNALS:
    void frame(double dtSeconds);
};

/// Scheduler on Qt's event loop; also paces the frame tick at the app's target rate. Tasks still
/// sleeping when it goes are resumed early, so each runs to its end and frees its frame.
class QtScheduler final : public Scheduler {
    Q_OBJECT
public:
    explicit QtScheduler(QObject* parent = nullptr);
    /// Resumes every task still sleeping (each finds its object gone, or its wait over, and ends),
    /// then drops the other pending callbacks unrun.
    ~QtScheduler() override;

    TimerId callLater(int ms, Callback callback) override;
    TimerId repeat(int ms, Callback callback) override;
    /// A cancelled sleep is forgotten: its task is not resumed, not even at the end.
    void cancel(TimerId id) override;
    TimerId resumeLater(int ms, std::coroutine_handle<> handle) override;

    /// Starts the frame tick at `fps` frames per second.
    void startFrames(int fps);

private:
    void startOnce(TimerId id, int ms, Callback callback);

    struct Impl;
    Impl* d;
};

} // namespace lantern
