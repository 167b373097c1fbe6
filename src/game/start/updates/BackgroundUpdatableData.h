#pragma once
#include <cstdint>

namespace Kelvo {

/// A feature's own server data that can grow outdated while the player is in the menu.
class IBackgroundUpdatableData {
public:
    virtual ~IBackgroundUpdatableData() = default;
    virtual bool shouldGetNewData() const = 0;
};

/// A feature's data whose state changes at a known moment (an offer or a pack rotating).
class IStateChangeData {
public:
    virtual ~IStateChangeData() = default;
    /// Seconds until the next change; negative when none is coming.
    virtual int32_t timeTillStateChange() const = 0;
};

}  // namespace Kelvo
