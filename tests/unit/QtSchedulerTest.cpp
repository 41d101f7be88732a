// The event-loop scheduler's end: a task still sleeping when it goes is resumed and runs to its
// end (its frame freed), while a wait that already fired or was cancelled is never resumed again.
#include "platform/Scheduler.h"
#include "support/Spin.h"

#include <coroutine>
#include <exception>
#include <gtest/gtest.h>
#include <memory>
#include <qcoro/qcorotask.h>
#include <utility>

using namespace lantern;
using lantern::test::spinUntil;

namespace {

/// A coroutine the test owns that counts how often it is resumed and never ends, so resuming it
/// a second time is well defined and shows up as a count.
class ResumeCounter {
public:
    struct promise_type {
        ResumeCounter get_return_object()
        {
            return ResumeCounter(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { }
        void unhandled_exception() { std::terminate(); }
    };
    explicit ResumeCounter(std::coroutine_handle<promise_type> handle)
        : m_handle(handle)
    {
    }
    ResumeCounter(ResumeCounter&& other) noexcept
        : m_handle(std::exchange(other.m_handle, {}))
    {
    }
    ResumeCounter& operator=(ResumeCounter&&) = delete;
    ~ResumeCounter()
    {
        if (m_handle) {
            m_handle.destroy();
        }
    }
    [[nodiscard]] std::coroutine_handle<> handle() const { return m_handle; }

private:
    std::coroutine_handle<promise_type> m_handle;
};

// The coroutines here are lambdas: Clang 14 fails to emit a free coroutine function under
// -fsanitize=function (part of the sanitizer build's undefined-behaviour checks).
const auto counting = [](int* resumes) -> ResumeCounter {
    for (;;) {
        ++*resumes;
        co_await std::suspend_always {};
    }
};

/// Sleeps `naps` times; `held` lives in the frame, so it expires once the frame is freed.
const auto napper = [](Scheduler& scheduler, int naps, std::shared_ptr<int> held, int* ended) -> QCoro::Task<> {
    for (int i = 0; i < naps; ++i) {
        co_await scheduler.sleep(60 * 60 * 1000);
    }
    ++*held;
    ++*ended;
};

} // namespace

TEST(QtSchedulerTest, ATaskSleepingWhenTheSchedulerGoesRunsToItsEndAndIsFreed)
{
    // One nap, and a task that sleeps again when it is woken at the end.
    for (const int naps : { 1, 3 }) {
        auto held = std::make_shared<int>(0);
        const std::weak_ptr<int> watch = held;
        int ended = 0;
        {
            auto scheduler = std::make_unique<QtScheduler>();
            napper(*scheduler, naps, std::move(held), &ended);
            EXPECT_EQ(ended, 0) << naps;
            scheduler.reset();
        }
        EXPECT_EQ(ended, 1) << naps;
        EXPECT_TRUE(watch.expired()) << "the frame of a task with " << naps << " naps was not freed";
    }
}

TEST(QtSchedulerTest, AWaitThatFiredOrWasCancelledIsNotResumedAgainAtTheEnd)
{
    int fired = 0;
    int cancelled = 0;
    int pending = 0;
    ResumeCounter firedTask = counting(&fired);
    ResumeCounter cancelledTask = counting(&cancelled);
    ResumeCounter pendingTask = counting(&pending);
    {
        QtScheduler scheduler;
        scheduler.resumeLater(0, firedTask.handle());
        scheduler.cancel(scheduler.resumeLater(0, cancelledTask.handle()));
        scheduler.resumeLater(60 * 60 * 1000, pendingTask.handle());
        ASSERT_TRUE(spinUntil([&] { return fired == 1; }));
        // The cancelled wait's timer had as long as the fired one's to go off.
        EXPECT_EQ(cancelled, 0);
        EXPECT_EQ(pending, 0);
    }
    EXPECT_EQ(fired, 1) << "a wait that fired is resumed once";
    EXPECT_EQ(cancelled, 0) << "a cancelled wait is not resumed at the end";
    EXPECT_EQ(pending, 1) << "a pending wait is resumed once at the end";
}
