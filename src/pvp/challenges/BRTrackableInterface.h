#pragma once

namespace lantern {

/// What the panel's hide-completed toggle tells every trackable row it shows.
class BRTrackableInterface {
public:
    virtual ~BRTrackableInterface() = default;
    /// Done rows hide while `value` is on and show again when it is off.
    virtual void HideCompletedChanged(bool value) = 0;
};

} // namespace lantern
