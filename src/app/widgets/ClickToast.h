#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace lantern {

class Device;

/// A tap that answers with a short toast message.
class ClickToast : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    /// The app's one, for the views.
    static ClickToast* create(QQmlEngine* engine, QJSEngine* js);

    explicit ClickToast(Device& device, QObject* parent = nullptr);

    Q_INVOKABLE void Click(const QString& message);

private:
    Device& m_device;
};

} // namespace lantern
