#pragma once
#include <cstdint>
#include <string>

#include "game/model/records/core/Enums.h"

namespace Kelvo {

/// A mission of the arena kind: endless waves from the player's last checkpoint, and the boss at its last wave.
class IArenaMission {
public:
    virtual ~IArenaMission() = default;
    /// The wave the player's run starts from.
    virtual int32_t reachedWave() const = 0;
    /// The wave at which the arena boss comes.
    virtual int32_t maxWave() const = 0;
    /// The arena's element; `None` when it has none.
    virtual ElementType element() const = 0;
    /// The name of the map's difficulty table for this arena, from the map's base name.
    virtual std::string GetMapConfig(const std::string& baseConfigName) const = 0;
};

}  // namespace Kelvo
