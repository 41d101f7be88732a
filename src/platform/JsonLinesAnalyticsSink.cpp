/*
 * Appends each event to the journal as one JSON object on its own line, opening the file anew for
 * every call so that no handle stays open between events.
 */
#include "platform/JsonLinesAnalyticsSink.h"

#include "platform/Clock.h"
#include "platform/Log.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace lantern {

// The clock is kept by reference and must outlive the sink.
JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(QString path, const Clock& clock)
    : m_path(std::move(path))
    , m_clock(clock)
{
}

void JsonLinesAnalyticsSink::logEvent(const QString& event, const QString& param, const QVariant& value)
{
    QJsonObject line { { QStringLiteral("time"), m_clock.now().toString(Qt::ISODateWithMs) },
        { QStringLiteral("event"), event } };
    // Without a parameter name the value is left out too.
    if (!param.isEmpty()) {
        line.insert(QStringLiteral("param"), param);
        line.insert(QStringLiteral("value"), QJsonValue::fromVariant(value));
    }
    QFile file(m_path);
    // An append-only event journal: a torn last line after a crash is tolerated by its readers.
    if (!file.open(QIODevice::Append)) {
        Log::warning(
            QStringLiteral("analytics"), QStringLiteral("Cannot write %1: %2").arg(m_path, file.errorString()));
        return;
    }
    // Compact output escapes line breaks inside texts, so the added newline alone ends the record.
    file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
}

} // namespace lantern
