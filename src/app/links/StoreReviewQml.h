#pragma once

#include "platform/StoreReview.h"

#include <QtQml/qqml.h>

namespace lantern {

/// Makes the desktop's store-review question a type the rating views know.
struct DesktopStoreReviewQml {
    Q_GADGET
    QML_FOREIGN(lantern::DesktopStoreReview)
    QML_NAMED_ELEMENT(DesktopStoreReview)
    QML_UNCREATABLE("The links wiring makes the store review")
};

} // namespace lantern
