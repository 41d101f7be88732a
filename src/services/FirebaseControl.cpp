#include "services/FirebaseControl.h"

#include "platform/AnalyticsSink.h"
#include "platform/Log.h"

namespace lantern {

FirebaseControl::FirebaseControl(AnalyticsSink* sink, QObject* parent)
    : QObject(parent)
    , m_sink(sink)
{
}

void FirebaseControl::Analytic(const QString& event, const QString& param, const QVariant& value)
{
    if (!m_ready || !m_sink) {
        Log::debug(QStringLiteral("analytics"), QStringLiteral("Dropped event before ready: %1").arg(event));
        return;
    }
    m_sink->logEvent(event, param, value);
}

} // namespace lantern
