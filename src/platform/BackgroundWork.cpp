/*
 * Runs work on pool threads and queues each hand-over to the thread that m_home lives on.
 */
#include "platform/BackgroundWork.h"

#include <QMetaObject>
#include <QRunnable>

namespace lantern {

ThreadPoolWork::ThreadPoolWork(int threads)
{
    m_pool.setMaxThreadCount(std::max(1, threads));
}

ThreadPoolWork::~ThreadPoolWork()
{
    // Drops work that has not started, then waits while m_home still exists for running workers to
    // post to.
    m_pool.clear();
    m_pool.waitForDone();
}

void ThreadPoolWork::run(QObject* context, std::function<void()> work, std::function<void()> done)
{
    m_pool.start(QRunnable::create([home = &m_home, target = QPointer<QObject>(context), work = std::move(work),
                                       done = std::move(done)]() mutable {
        work();
        QMetaObject::invokeMethod(
            home,
            [target = std::move(target), done = std::move(done)] {
                // Checked only now, as the context may have gone meanwhile.
                if (target) {
                    done();
                }
            },
            Qt::QueuedConnection);
    }));
}

} // namespace lantern
