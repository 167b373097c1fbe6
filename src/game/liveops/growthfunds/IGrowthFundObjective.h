#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Kelvo {

/// What a growth fund's tier asks of the player before it pays.
class IGrowthFundObjective : public Engine::Object {
public:
    virtual bool completed() const = 0;
    /// The target, such as the player level to reach.
    virtual int32_t objective() const = 0;
    virtual int32_t progress() const = 0;
    virtual std::string description() const = 0;
    virtual std::string spriteName() const = 0;
    virtual std::string subtitleLocId() const = 0;
    /// Starts watching the player; `completed` is known once it returns.
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;

    /// Raised with the new value when `completed` changes; it never turns back to false.
    Engine::Event<bool> CompletedChanged;
};

}  // namespace Kelvo
