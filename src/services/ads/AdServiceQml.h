#pragma once

#include "platform/DemoAdService.h"

#include <QtQml/qqml.h>

namespace lantern {

/// Makes the in-app placeholder ads a type the ad views know, so the full-screen ad binds to its
/// countdown and its skip button.
struct DemoAdServiceQml {
    Q_GADGET
    QML_FOREIGN(lantern::DemoAdService)
    QML_NAMED_ELEMENT(DemoAdService)
    QML_UNCREATABLE("The ad wiring makes the demo ad service")
};

} // namespace lantern
