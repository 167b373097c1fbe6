/*
 * Holds the limits of one tap zone and answers whether a given progress hits it, hits its perfect
 * part or has gone past it. The perfect limits are derived from the zone's own, so the zone must
 * be set first. Setting limits leaves zoneState alone; whoever reuses a zone resets it.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

namespace Kelvo {

/// One tap zone on the reload bar, in reload progress (0..1), with an optional narrow perfect part inside it.
class ReloadingZone {
public:
    enum class State { Free = 0, Done = 1 };

    void SetZoneLimits(float goodZoneStart, float goodZoneSize, float perfectZoneStart, float perfectZoneSize) {
        SetZoneLimits(goodZoneStart, goodZoneSize);
        SetPerfectZoneLimits(perfectZoneStart, perfectZoneSize);
    }
    void SetZoneLimits(float goodZoneStart, float goodZoneSize) {
        minLimit = goodZoneStart;
        maxLimit = goodZoneStart + goodZoneSize;
        // Clears the perfect part of an earlier layout; equal limits mean there is none.
        perfectMinLimit = perfectMaxLimit = 0;
    }
    /// The perfect part starts `perfectZoneStart` of the zone's width into it.
    void SetPerfectZoneLimits(float perfectZoneStart, float perfectZoneSize) {
        // The start is relative to the zone's width but the size is in bar progress: a zone from
        // 0.3 to 0.5 with 0.25 and 0.05 gives 0.35 to 0.40. Nothing clamps the end to maxLimit.
        perfectMinLimit = minLimit + (maxLimit - minLimit) * perfectZoneStart;
        perfectMaxLimit = perfectMinLimit + perfectZoneSize;
    }

    bool isDone() const { return zoneState == State::Done; }
    bool hasPerfectZone() const {
        const float a = perfectMinLimit, b = perfectMaxLimit;
        // The tolerance grows with the limits, and its tiny floor makes two zero limits count as
        // no perfect part.
        return std::fabs(b - a) >=
               std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::min());
    }
    bool IsInZone(float progress) const { return minLimit <= progress && progress <= maxLimit; }
    bool IsInPerfectZone(float progress) const { return perfectMinLimit <= progress && progress <= perfectMaxLimit; }
    // Strictly greater, to match the inclusive IsInZone: at exactly maxLimit a tap still hits.
    bool IsZonePassed(float progress) const { return progress > maxLimit; }

    float minLimit = 0;
    float maxLimit = 0;
    float perfectMinLimit = 0;
    float perfectMaxLimit = 0;
    State zoneState = State::Free;
};

}  // namespace Kelvo
