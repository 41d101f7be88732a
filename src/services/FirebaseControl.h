#pragma once

#include "platform/AnalyticsGateway.h"

#include <QObject>
#include <QString>
#include <QVariant>

namespace lantern {

class AnalyticsSink;

/// The single gateway for analytics events (and, later, push messaging). Events sent before the
/// services are ready are dropped.
class FirebaseControl : public QObject, public AnalyticsGateway {
    Q_OBJECT
public:
    explicit FirebaseControl(AnalyticsSink* sink, QObject* parent = nullptr);

    /// Logs one named event with at most one parameter (`param` empty for none).
    Q_INVOKABLE void Analytic(const QString& event, const QString& param = {}, const QVariant& value = {}) override;

    void setReady(bool ready) { m_ready = ready; }
    [[nodiscard]] bool isReady() const { return m_ready; }

private:
    AnalyticsSink* m_sink;
    bool m_ready = false;
};

} // namespace lantern
