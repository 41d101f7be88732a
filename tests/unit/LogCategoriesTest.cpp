// The developer log's categories are Qt logging categories: the logging rules switch one
// subsystem's lines off, and only those.
#include "platform/Log.h"
#include "support/TestEnv.h"

#include <QLoggingCategory>

using namespace lantern;

TEST(LogCategories, LoggingRulesSwitchOneSubsystemsLinesOff)
{
    lantern::test::LogCapture log;
    QLoggingCategory::setFilterRules(QStringLiteral("lantern.data.debug=false\nlantern.images=false"));
    Log::debug(QStringLiteral("data"), QStringLiteral("hidden debug"));
    Log::info(QStringLiteral("data"), QStringLiteral("shown info"));
    Log::error(QStringLiteral("images"), QStringLiteral("hidden error"));
    Log::debug(QStringLiteral("missions"), QStringLiteral("other subsystem"));
    EXPECT_FALSE(Log::isEnabled(LogLevel::Debug, QStringLiteral("data")));
    QLoggingCategory::setFilterRules(QString());

    Log::debug(QStringLiteral("data"), QStringLiteral("debug again"));
    EXPECT_EQ(log.texts(), (QStringList { "shown info", "other subsystem", "debug again" }));
}
