/*
 * Logs a message and hands it to the device as a toast; create looks up the instance for the QML
 * engine, so none is built here.
 */
#include "app/widgets/ClickToast.h"

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/QmlInstances.h"

namespace lantern {

ClickToast::ClickToast(Device& device, QObject* parent)
    : QObject(parent)
    , m_device(device)
{
}

void ClickToast::Click(const QString& message)
{
    Log::debug(QStringLiteral("widgets"), QStringLiteral("Click Toast: ") + message);
    m_device.toast(message);
}

ClickToast* ClickToast::create(QQmlEngine* engine, QJSEngine*)
{
    return QmlInstances::lookup<ClickToast>(engine);
}

} // namespace lantern
