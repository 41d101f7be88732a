#pragma once

#include "platform/AnalyticsSink.h"

namespace lantern {

class Clock;

/// Desktop analytics: appends one JSON line per event to a file in the private directory.
class JsonLinesAnalyticsSink final : public AnalyticsSink {
public:
    JsonLinesAnalyticsSink(QString path, const Clock& clock);
    void logEvent(const QString& event, const QString& param, const QVariant& value) override;

private:
    QString m_path;
    const Clock& m_clock;
};

} // namespace lantern
