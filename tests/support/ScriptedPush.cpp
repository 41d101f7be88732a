/*
 * Answers the dependency check at once, or parks the calling coroutine until the test or the
 * destructor supplies an answer.
 */
#include "support/ScriptedPush.h"

#include <utility>

namespace lantern::test {

ScriptedPush::~ScriptedPush()
{
    answerCheck(ServiceStatus::Unavailable);
}

QCoro::Task<ServiceStatus> ScriptedPush::checkDependencies()
{
    ++checks;
    if (!holdCheck) {
        ServiceStatus answer = status;
        co_return answer;
    }
    m_answer.reset();
    ServiceStatus answered = co_await Waiter { this };
    co_return answered;
}

bool ScriptedPush::answerCheck(ServiceStatus answer)
{
    if (!m_waiting) {
        return false;
    }
    m_answer = answer;
    // Cleared before resuming, so the resumed code can start another held check without its handle
    // being lost.
    auto handle = std::exchange(m_waiting, {});
    handle.resume();
    return true;
}

} // namespace lantern::test
