#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace lantern {

class Scheduler;

/// The loading screen: waits half a second, then asks the view to start loading the main screen
/// and shows the progress figure until the load is done.
class LoadingScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell makes the loading screen")
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
    Q_PROPERTY(bool loadStarted READ loadStarted NOTIFY loadStartedChanged)
public:
    explicit LoadingScript(Scheduler& scheduler, QObject* parent = nullptr);

    /// Starts the half-second wait.
    void start();
    /// The figure for a load progress p (0 to 1); no progress while nothing is pending.
    [[nodiscard]] static QString labelFor(std::optional<double> progress);

    /// Per frame, the view reports the pending load's progress.
    Q_INVOKABLE void setProgress(double progress);

    [[nodiscard]] QString label() const { return m_label; }
    [[nodiscard]] bool loadStarted() const { return m_loadStarted; }

Q_SIGNALS:
    void labelChanged();
    void loadStartedChanged();

private:
    Scheduler& m_scheduler;
    QString m_label = labelFor(std::nullopt);
    bool m_loadStarted = false;
};

} // namespace lantern
