#pragma once

#include <QString>
#include <QVariant>

namespace lantern {

/// The one way the app reports an analytics event: a name with at most one parameter. The
/// analytics and push gateway of the services implements it, so that the data store, the pictures
/// and the shell report events without depending on that subsystem.
class AnalyticsGateway {
public:
    virtual ~AnalyticsGateway() = default;
    /// Logs one named event with at most one parameter (`param` empty for none).
    virtual void Analytic(const QString& event, const QString& param = {}, const QVariant& value = {}) = 0;
};

} // namespace lantern
