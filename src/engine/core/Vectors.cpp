/*
 * Implements the vector helpers for two and three dimensions. Algorithms shared by both sizes are
 * templates in the unnamed namespace, and the public overloads forward to them. Nothing is stored
 * between calls: the only running state is the velocity of SmoothDamp, which the caller owns and
 * must pass back unchanged on the next step.
 */
#include "engine/core/Vectors.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace Engine {

namespace {
template <class V>
V NormalizeOrZero(const V& v) {
    const float length = glm::length(v);
    return length > Vectors::ZeroLength ? v / length : V(0);
}

template <class V>
V MoveTowardsPoint(const V& current, const V& target, float maxDistance) {
    const V toTarget = target - current;
    const float distance = glm::length(toTarget);
    // Returning the target itself makes repeated steps land exactly: from 0 to 10 by 3 gives 3, 6,
    // 9, 10. The zero test matters for a negative maxDistance, which would otherwise divide by
    // zero at the target.
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + toTarget / distance * maxDistance;
}

template <class V>
float UnsignedAngle(const V& from, const V& to) {
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
    return std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

template <class V>
V ClampLength(const V& v, float maxLength) {
    const float squared = glm::dot(v, v);
    // A zero vector returns here, before the division. An infinite maxLength does too, which is
    // how the default maxSpeed means no limit.
    if (squared <= maxLength * maxLength) return v;
    return v / std::sqrt(squared) * maxLength;
}

template <class V>
V SmoothDampPoint(const V& current, const V& target, V& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Written as a negation so that NaN is caught as well; velocity stays untouched.
    if (!(deltaTime > 0)) return current;
    // The floor keeps omega finite and stops an infinite maxSpeed times zero from becoming NaN.
    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for positive x, so long frames remain stable;
    // x = 1 gives about 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const V change = ClampLength(current - target, maxSpeed * smoothTime);
    const V limitedTarget = current - change;
    const V push = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    V output = limitedTarget + (change + push) * decay;
    // Past the goal: stop there rather than swing back.
    if (glm::dot(target - current, output - target) > 0) {
        // The product is positive once output lies beyond the target as seen from current.
        // Clearing the velocity keeps the next call from starting with leftover speed.
        output = target;
        velocity = V(0);
    }
    return output;
}
}  // namespace

Vector3 Vectors::Normalize(const Vector3& v) { return NormalizeOrZero(v); }
Vector2 Vectors::Normalize(const Vector2& v) { return NormalizeOrZero(v); }
Vector3 Vectors::Lerp(const Vector3& from, const Vector3& to, float t) {
    return from + (to - from) * Mathf::Clamp01(t);
}
Vector2 Vectors::Lerp(const Vector2& from, const Vector2& to, float t) {
    return from + (to - from) * Mathf::Clamp01(t);
}
Vector3 Vectors::MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    return MoveTowardsPoint(current, target, maxDistance);
}
Vector2 Vectors::MoveTowards(const Vector2& current, const Vector2& target, float maxDistance) {
    return MoveTowardsPoint(current, target, maxDistance);
}

Vector3 Vectors::Project(const Vector3& v, const Vector3& onNormal) {
    const float squared = glm::dot(onNormal, onNormal);
    if (squared < ZeroLength * ZeroLength) return Vector3(0);
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2,
    // 0, 0) gives 6 / 4 * 2, so (3, 0, 0).
    return onNormal * (glm::dot(v, onNormal) / squared);
}

float Vectors::Angle(const Vector3& from, const Vector3& to) { return UnsignedAngle(from, to); }
float Vectors::Angle(const Vector2& from, const Vector2& to) { return UnsignedAngle(from, to); }

float Vectors::AnglePlanar(const Vector3& from, const Vector3& to) {
    const Vector2 a(from.x, from.z), b(to.x, to.z);
    // UnsignedAngle tests only the product of both lengths, so an almost vertical vector could
    // pass there; each horizontal length is checked here first.
    if (glm::length(a) <= ZeroLength || glm::length(b) <= ZeroLength) return 0;
    return UnsignedAngle(a, b);
}

float Vectors::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float angle = Angle(from, to);
    // Forward cross right is up, so that turn about up is positive. A zero product, as for
    // opposite vectors, keeps the positive angle.
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

float Vectors::SignedAngle(const Vector2& from, const Vector2& to) {
    const float angle = Angle(from, to);
    return from.x * to.y - from.y * to.x < 0 ? -angle : angle;
}

Vector3 Vectors::ClampMagnitude(const Vector3& v, float maxLength) { return ClampLength(v, maxLength); }
Vector2 Vectors::ClampMagnitude(const Vector2& v, float maxLength) { return ClampLength(v, maxLength); }

Vector3 Vectors::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
    return SmoothDampPoint<Vector3>(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}
Vector2 Vectors::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
    return SmoothDampPoint<Vector2>(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

}  // namespace Engine
