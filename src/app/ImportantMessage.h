#pragma once

#include "platform/Json.h"

namespace lantern {

/// The master descriptor's message to show once.
struct ImportantMessage {
    qint32 id = 0;
    QString message;
    QString url;
    QString mode;
    QString excludeVersion;
};
LANTERN_JSON(ImportantMessage, id, message, url, mode, excludeVersion)

} // namespace lantern
