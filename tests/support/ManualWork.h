#pragma once

#include "platform/BackgroundWork.h"

#include <QPointer>
#include <deque>
#include <functional>
#include <utility>

namespace lantern::test {

/// Background work that waits until the test runs it: each job's work and then its hand-over run
/// in `runNext`, on the test's thread, so a test can look at everything in between. A hand-over
/// whose context has gone is dropped, as on the real pool.
class ManualWork final : public BackgroundWork {
public:
    void run(QObject* context, std::function<void()> work, std::function<void()> done) override
    {
        m_jobs.push_back({ QPointer<QObject>(context), std::move(work), std::move(done) });
    }

    [[nodiscard]] size_t pending() const { return m_jobs.size(); }

    /// Runs the oldest job; false when none is waiting.
    bool runNext()
    {
        if (m_jobs.empty()) {
            return false;
        }
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        job.work();
        if (job.context) {
            job.done();
        }
        return true;
    }
    /// Runs jobs, including those the hand-overs start, until none is waiting; how many ran.
    int runAll()
    {
        int ran = 0;
        while (runNext()) {
            ++ran;
        }
        return ran;
    }

private:
    struct Job {
        QPointer<QObject> context;
        std::function<void()> work;
        std::function<void()> done;
    };
    std::deque<Job> m_jobs;
};

} // namespace lantern::test
