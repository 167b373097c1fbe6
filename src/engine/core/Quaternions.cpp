/*
 * Builds, reads back, compares and blends rotations held as unit quaternions, with angles in
 * degrees at the interface. Euler, AngleAxis and the half turn in FromToRotation go through
 * AboutAxis, and RotateTowards combines Angle with SlerpUnclamped. Directions that normalize to
 * zero give the identity. No state is kept between calls.
 */
#include "engine/core/Quaternions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Vectors.h"

namespace Engine {

namespace {
// Turns -90 into 270; -0.000001 rounds up to 360 and so becomes 0.
float Wrap360(float degrees) {
    float wrapped = Mathf::Repeat(degrees, 360.0f);
    // Rounding can land exactly on 360; keep the range half open.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// The axis must already have unit length. A quaternion holds half the turn, so 90 degrees about
// (0, 1, 0) gives w and y of about 0.707.
Quaternion AboutAxis(float degrees, const Vector3& unitAxis) {
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return Quaternion(std::cos(half), unitAxis.x * s, unitAxis.y * s, unitAxis.z * s);
}
}  // namespace

Quaternion Quaternions::Euler(float pitch, float yaw, float roll) {
    return AboutAxis(yaw, Vectors::up) * AboutAxis(pitch, Vectors::right) * AboutAxis(roll, Vectors::forward);
}

// Rotates the three axes and reads the angles off them, undoing the yaw * pitch * roll order of
// Euler; the two must change together.
Vector3 Quaternions::ToEuler(const Quaternion& q) {
    const Vector3 forward = q * Vectors::forward;
    const Vector3 up = q * Vectors::up;
    const Vector3 right = q * Vectors::right;
    // The clamp keeps a component that rounding pushed past 1 from making asin return NaN.
    const float pitch = std::asin(std::clamp(-forward.y, -1.0f, 1.0f));
    float yaw = 0, roll = 0;
    // The limit lies about 0.26 degrees from vertical. Nearer than that, the values given to the
    // atan2 calls below shrink towards zero and their angles lose meaning.
    if (std::fabs(forward.y) < 0.99999f) {
        yaw = std::atan2(forward.x, forward.z);
        roll = std::atan2(right.y, up.y);
    } else {
        // Looking straight up or down, yaw and roll turn about the same axis: give it all to yaw.
        yaw = std::atan2(-right.z, right.x);
    }
    return {Wrap360(pitch * Mathf::Rad2Deg), Wrap360(yaw * Mathf::Rad2Deg), Wrap360(roll * Mathf::Rad2Deg)};
}

Quaternion Quaternions::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Vectors::Normalize(axis);
    if (unit == Vector3(0)) return identity;
    return AboutAxis(degrees, unit);
}

// Up need not be at a right angle to forward: the side axis comes from their cross product, and a
// true up is then rebuilt from side and forward.
Quaternion Quaternions::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = Vectors::Normalize(forward);
    if (f == Vector3(0)) return identity;
    Vector3 r = Vectors::Normalize(glm::cross(up, f));
    if (r == Vector3(0)) {
        // Up is parallel to forward: any right angle to forward will do.
        r = Vectors::Normalize(glm::cross(std::fabs(f.x) < 0.9f ? Vectors::right : Vectors::forward, f));
    }
    const Vector3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quaternion Quaternions::Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return SlerpUnclamped(from, to, Mathf::Clamp01(t));
}

Quaternion Quaternions::SlerpUnclamped(const Quaternion& from, const Quaternion& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

float Quaternions::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    const float dot = std::fmin(std::fabs(glm::dot(a, b)), 1.0f);
    // Turns below about 0.16 degrees count as 0, where acos is too coarse in float.
    return dot > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(dot) * Mathf::Rad2Deg;
}

Quaternion Quaternions::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Avoids a division by zero below and snaps to the target once the rest is negligible.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3; the cap at 1 prevents overshoot.
    return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegrees / angle));
}

Quaternion Quaternions::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Vectors::Normalize(from), b = Vectors::Normalize(to);
    if (a == Vector3(0) || b == Vector3(0)) return identity;
    const float dot = glm::dot(a, b);
    // For opposite directions both 1 + dot and the cross product vanish, so a half turn about some
    // perpendicular axis is used, with up as the second choice when the direction lies along
    // right.
    if (dot < -0.999999f) {
        Vector3 axis = glm::cross(Vectors::right, a);
        if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(Vectors::up, a);
        return AboutAxis(180.0f, Vectors::Normalize(axis));
    }
    const Vector3 c = glm::cross(a, b);
    // w = 1 + cos and a vector part of length sin point along the half-angle quaternion, so
    // normalizing gives it without trigonometry.
    return glm::normalize(Quaternion(1.0f + dot, c.x, c.y, c.z));
}

}  // namespace Engine
