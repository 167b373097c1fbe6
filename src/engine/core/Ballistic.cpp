/*
 * Solves the launch angle in the vertical plane through start and target, then turns each angle
 * back into a velocity along the ground direction and up. Both outputs are zeroed first, so a
 * solution that does not exist reads as zero.
 */
#include "engine/core/Ballistic.h"

#include <cmath>

namespace Engine {

int Ballistic::SolveBallisticArc(Vector3 projPos, float projSpeed, Vector3 target, float gravity, Vector3& s0,
                                 Vector3& s1) {
    s0 = s1 = Vector3(0);
    if (projSpeed <= 0 || gravity <= 0) return 0;
    const Vector3 diff = target - projPos;
    const Vector3 planar(diff.x, 0, diff.z);
    const float x = glm::length(planar);
    const float y = diff.y;
    const float speed2 = projSpeed * projSpeed;
    const float root = speed2 * speed2 - gravity * (gravity * x * x + 2 * y * speed2);
    // Out of reach. At speed 10 and gravity 10, a level target 10 away gives a root of 0 and one
    // 45 degree shot; at 11 it is negative.
    if (root < 0) return 0;
    const float sqrtRoot = std::sqrt(root);
    const float lowAngle = std::atan2(speed2 - sqrtRoot, gravity * x);
    const float highAngle = std::atan2(speed2 + sqrtRoot, gravity * x);
    // Straight above or below there is no way across: the shot goes straight up.
    const Vector3 ground = x > 1e-5f ? planar / x : Vector3(0);
    s0 = ground * std::cos(lowAngle) * projSpeed + Vector3(0, 1, 0) * std::sin(lowAngle) * projSpeed;
    if (lowAngle == highAngle) return 1;
    s1 = ground * std::cos(highAngle) * projSpeed + Vector3(0, 1, 0) * std::sin(highAngle) * projSpeed;
    return 2;
}

}  // namespace Engine
