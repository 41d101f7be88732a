#pragma once

#include "platform/Device.h"

#include <QtQml/qqml.h>

namespace lantern {

/// Makes the platform's device facilities a type that the shell's views know, so that a view
/// may hear `Shell.device`'s toast requests.
struct DeviceQml {
    Q_GADGET
    QML_FOREIGN(lantern::Device)
    QML_NAMED_ELEMENT(Device)
    QML_UNCREATABLE("The platform makes the device")
};

} // namespace lantern
