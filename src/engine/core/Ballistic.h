#pragma once
#include "engine/core/Math.h"

namespace Engine {

/// Launch velocities for a thrown or fired body that falls under gravity.
class Ballistic {
public:
    /// The velocities of the speed that carry a body from the start to the target under the gravity (a positive
    /// pull downwards), written to `s0` (the lower arc) and `s1` (the higher); returns how many exist: 0, 1 or 2.
    static int SolveBallisticArc(Vector3 projPos, float projSpeed, Vector3 target, float gravity, Vector3& s0,
                                 Vector3& s1);
};

}  // namespace Engine
