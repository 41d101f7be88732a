/*
 * Turns the test's calls into the ad service's signals; initialising takes effect only while
 * `supported` is true, though the id is recorded either way.
 */
#include "support/ScriptedAdService.h"

namespace lantern::test {

void ScriptedAdService::initialize(const QString& id)
{
    gameId = id;
    initialized = supported;
}

void ScriptedAdService::loadBoth()
{
    Q_EMIT loaded(QString::fromLatin1(kVideo));
    Q_EMIT loaded(QString::fromLatin1(kRewardedVideo));
}

void ScriptedAdService::finishRewarded(ShowResult result)
{
    Q_EMIT showCompleted(QString::fromLatin1(kRewardedVideo), result);
}

} // namespace lantern::test
