/*
 * Checks that a job runs off the calling thread, that its second function comes back to the
 * context's thread, and that this hand-over is dropped once the context is destroyed. Both tests
 * wait with spinUntil for a hand-over to arrive.
 */
#include "platform/BackgroundWork.h"

#include "support/Spin.h"

#include <QSemaphore>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <memory>

namespace lantern::test {
namespace {

    TEST(BackgroundWorkTest, WorkRunsOnAWorkerAndItsHandOverOnTheContextsThread)
    {
        ThreadPoolWork work;
        QObject context;
        // Atomic because the worker writes it; handedOverOn is written and read on the test's own
        // thread.
        std::atomic<QThread*> worker { nullptr };
        QThread* handedOverOn = nullptr;
        work.run(
            &context, [&] { worker = QThread::currentThread(); }, [&] { handedOverOn = QThread::currentThread(); });
        ASSERT_TRUE(spinUntil([&] { return handedOverOn != nullptr; }));
        EXPECT_NE(worker.load(), QThread::currentThread());
        EXPECT_EQ(handedOverOn, QThread::currentThread());
    }

    TEST(BackgroundWorkTest, AHandOverWhoseContextHasGoneIsDropped)
    {
        QSemaphore started;
        QSemaphore release;
        bool handedOver = false;
        bool laterHandedOver = false;
        {
            ThreadPoolWork work(1);
            auto context = std::make_unique<QObject>();
            QObject other;
            work.run(
                context.get(),
                [&] {
                    started.release();
                    release.acquire();
                },
                [&] { handedOver = true; });
            // Its hand-over ends the wait below, since the first job's is expected never to come.
            work.run(
                &other, [] {}, [&] { laterHandedOver = true; });
            // Waits until the first job is running, so the context dies in the middle of the work
            // and not before it.
            started.acquire();
            context.reset();
            release.release();
            ASSERT_TRUE(spinUntil([&] { return laterHandedOver; }));
        }
        EXPECT_FALSE(handedOver);
    }

} // namespace
} // namespace lantern::test
