#pragma once

#include <QObject>

namespace lantern {

class Device;

/// A tap that answers with a short toast message.
class ClickToast : public QObject {
    Q_OBJECT
public:
    explicit ClickToast(Device& device, QObject* parent = nullptr);

    Q_INVOKABLE void Click(const QString& message);

private:
    Device& m_device;
};

} // namespace lantern
