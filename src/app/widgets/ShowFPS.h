#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace lantern {

class Scheduler;

/// The frame-rate label: a smoothed frame time, shown as whole frames per second.
class ShowFPS : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Fps)
    QML_SINGLETON
    Q_PROPERTY(QString fpsText READ fpsText NOTIFY fpsTextChanged)
public:
    /// The app's one, for the views.
    static ShowFPS* create(QQmlEngine* engine, QJSEngine* js);

    explicit ShowFPS(Scheduler& scheduler, QObject* parent = nullptr);

    /// One frame of `dtSeconds` passed.
    void update(double dtSeconds);

    [[nodiscard]] QString fpsText() const { return m_fpsText; }
    [[nodiscard]] double deltaTime() const { return m_deltaTime; }

Q_SIGNALS:
    void fpsTextChanged();

private:
    double m_deltaTime = 0;
    QString m_fpsText;
};

} // namespace lantern
