#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

namespace Kelvo {

/// Something that takes touches in a mission. Each frame the touches are offered to the registered processors,
/// lowest tap priority first, until one takes it.
class IInputIteractable {
public:
    virtual ~IInputIteractable() = default;
    /// A disabled processor is offered no touches, but is still told that a frame's touches are done.
    virtual bool enabled() const = 0;
    virtual int tapPriority() const = 0;
    virtual bool isSimulatedInput() const = 0;
    virtual std::string debugInfo() const = 0;
    /// True takes the touch, so that later processors do not see it.
    virtual bool ProcessClick(Engine::TouchPhase phase, Engine::Vector2 position, int touchId, bool isForce) = 0;
    virtual void AllClickProcessed() = 0;
    /// The dispatcher was switched off: drop any touch held.
    virtual void ProcessorDisabled() = 0;
    /// Why it takes every touch it is offered now, so that none reaches a later processor; empty while it may let
    /// one pass.
    virtual std::string holdReason() const { return {}; }
};

}  // namespace Kelvo
