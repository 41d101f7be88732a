#include "app/widgets/ClickToast.h"

#include "platform/Device.h"
#include "platform/Log.h"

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

} // namespace lantern
