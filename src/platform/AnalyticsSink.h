#pragma once

#include <QString>
#include <QVariant>

namespace lantern {

/// Where analytics events end up: the phone's analytics service, or on desktop a file.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    /// `param` is empty for an event without a parameter.
    virtual void logEvent(const QString& event, const QString& param, const QVariant& value) = 0;
};

} // namespace lantern
