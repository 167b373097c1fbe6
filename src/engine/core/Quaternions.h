#pragma once
#include "engine/core/Math.h"

namespace Engine {

/// Rotations in the engine's left-handed space, with angles in degrees. Euler angles apply roll about z, then
/// pitch about x (positive looks down), then yaw about y (positive turns right): q = yaw * pitch * roll.
struct Quaternions {
    static constexpr Quaternion identity{1, 0, 0, 0};

    static Quaternion Euler(float pitch, float yaw, float roll);
    static Quaternion Euler(const Vector3& angles) { return Euler(angles.x, angles.y, angles.z); }
    /// (pitch, yaw, roll), each read back in 0..360.
    static Vector3 ToEuler(const Quaternion& q);
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    /// Looks along forward with the given up; a zero forward gives the identity.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = {0, 1, 0});
    static Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);
    static Quaternion SlerpUnclamped(const Quaternion& from, const Quaternion& to, float t);
    /// The angle of the turn between two rotations, 0..180.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
    static Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }
    /// The rotation that turns one direction into another.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Vector3 Rotate(const Quaternion& q, const Vector3& v) { return q * v; }
};

}  // namespace Engine
