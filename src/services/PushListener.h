#pragma once

#include <QString>

namespace lantern {

struct PushMessage;

/// What the push gateway tells the notifications panel: the services are ready, a token came, a
/// data message came. Calls arrive on the main loop.
class PushListener {
public:
    virtual ~PushListener() = default;
    virtual void TokenReceived(const QString& token) = 0;
    virtual void MessageReceived(const PushMessage& message) = 0;
    virtual void initDone() = 0;
};

} // namespace lantern
