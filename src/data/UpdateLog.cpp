/*
 * Prepends each message to a single string that nothing here trims, then signals.
 */
#include "data/UpdateLog.h"

#include "platform/Log.h"

namespace lantern {

void UpdateLog::addToLog(const QString& message)
{
    Log::info(QStringLiteral("update"), message);
    m_text = message + QLatin1Char('\n') + m_text;
    Q_EMIT textChanged();
}

} // namespace lantern
