#pragma once
#include <limits>

#include "engine/core/Math.h"

namespace Engine {

/// Vector helpers in the engine's left-handed space. Angles are in degrees; a length at or below 1e-5 counts
/// as zero, so normalising or measuring an angle against it gives zero instead of NaN.
struct Vectors {
    static constexpr float ZeroLength = 1e-5f;
    static constexpr Vector3 up{0, 1, 0}, down{0, -1, 0}, right{1, 0, 0}, left{-1, 0, 0}, forward{0, 0, 1},
        back{0, 0, -1}, zero{0, 0, 0}, one{1, 1, 1};

    static float Magnitude(const Vector3& v) { return glm::length(v); }
    static float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
    static Vector3 Normalize(const Vector3& v);
    static Vector2 Normalize(const Vector2& v);
    static float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
    static float Distance(const Vector2& a, const Vector2& b) { return glm::length(a - b); }
    /// The distance between two points seen from above (on the x-z plane): heights do not count.
    static float DistancePlanar(const Vector3& a, const Vector3& b) {
        return glm::length(Vector2(a.x - b.x, a.z - b.z));
    }
    static Vector3 Lerp(const Vector3& from, const Vector3& to, float t);
    static Vector2 Lerp(const Vector2& from, const Vector2& to, float t);
    static Vector3 LerpUnclamped(const Vector3& from, const Vector3& to, float t) { return from + (to - from) * t; }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistance);
    /// The part of v along onNormal; zero for a zero normal.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }
    static Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
        return direction - 2.0f * glm::dot(direction, normal) * normal;
    }
    /// The unsigned angle between two directions, 0..180; 0 when either is zero.
    static float Angle(const Vector3& from, const Vector3& to);
    static float Angle(const Vector2& from, const Vector2& to);
    /// The angle from one direction to another; positive for a turn like forward to right about up.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    /// The angle in degrees between the two vectors seen from above (on the x-z plane); 0 when either has no
    /// horizontal length.
    static float AnglePlanar(const Vector3& from, const Vector3& to);
    /// The signed angle in the plane, positive counter-clockwise.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    static Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }
    static float Dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }
    static Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }

    /// Per-axis smooth damping of a point (see Mathf::SmoothDamp); the speed limit holds for the whole vector.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                              float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity());
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                              float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity());
};

}  // namespace Engine
