#pragma once
#include <string>

namespace Kelvo {

/// A peg zone of the spin wheel: the wheel rotations (degrees) over which the peg between two sectors pushes the
/// pointer, from just before one sector's end to a little past the next one's start.
class SectorArrow {
public:
    static constexpr float MAX_ANGLE = 19;

    SectorArrow(float sectorEndAngle, float nextSectorStartAngle)
        : startAngle(sectorEndAngle - 1), endAngle(nextSectorStartAngle + 6) {}

    /// The pointer's tilt at that wheel rotation: rising to `MAX_ANGLE` over the zone, 0 outside it.
    float GetAngle(float angle) const {
        return IsInside(angle) ? (angle - startAngle) / (endAngle - startAngle) * MAX_ANGLE : 0.0f;
    }
    bool IsInside(float angle) const { return startAngle <= angle && angle <= endAngle; }
    std::string ToString() const;

    float startAngle;
    float endAngle;
};

}  // namespace Kelvo
