#pragma once

#include <QString>
#include <functional>

namespace lantern {

class BPCheckUtil;
class Device;
class Scheduler;

/// What the rows of the battle-pass and trackable lists share: the done-state store, the
/// scheduler for their removal waits, the browser for guide videos, the battle-pass item icons
/// and the video service's short-link prefix. The panel owns it; rows only borrow it.
struct ChallengeContext {
    BPCheckUtil& checks;
    Scheduler& scheduler;
    Device& device;
    /// The picture source of a battle-pass item icon by name (shipped, downloaded or placeholder).
    std::function<QString(const QString& name)> bpItemIcon;
    /// The address that a bare video identifier is appended to.
    std::function<QString()> videoLinkPrefix;
};

} // namespace lantern
