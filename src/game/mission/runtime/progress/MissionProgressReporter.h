#pragma once
#include <algorithm>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/Type.h"

namespace Kelvo {

/// What the HUD reads as the running mission's progress. The kinds compute their values from what they watch
/// when asked; a reader tells them apart by their class and reads what that kind offers. Every kind offers its
/// progress, usually from 0 to 1.
class MissionProgressReporter : public Engine::Object {
public:
    static void Describe(Engine::Type<MissionProgressReporter>& type) { type.Name("Kelvo::MissionProgressReporter"); }
    virtual float progress() const = 0;

protected:
    /// A divisor that is never below the smallest positive float, so an empty count or duration divides safely.
    static float SafeDivisor(float value) { return std::max(value, std::numeric_limits<float>::min()); }
};

}  // namespace Kelvo
