/*
 * Measures distances and angles and limits lengths, with the planar methods leaving out y. The
 * squared variants avoid the root and suit comparisons against a squared limit.
 */
#include "framework/core/utilities/VectorEx.h"

#include <algorithm>
#include <cmath>

namespace Tarnwick::Core {

float VectorEx::PlanarDistanceSqr(Vector3 lhs, Vector3 vec) {
    const float dx = lhs.x - vec.x, dz = lhs.z - vec.z;
    return dx * dx + dz * dz;
}

float VectorEx::PlanarDistance(Vector3 lhs, Vector3 vec) { return std::sqrt(PlanarDistanceSqr(lhs, vec)); }

float VectorEx::DistSquared(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

Engine::Vector3 VectorEx::ClampMagnitude(Vector3 vector, float minLength, float maxLength) {
    const float squared = vector.x * vector.x + vector.y * vector.y + vector.z * vector.z;
    const float length = std::sqrt(squared);
    // Dividing by the length before scaling keeps the direction: (3, 0, 4) with a maximum of 2 has
    // length 5 and becomes (1.2, 0, 1.6).
    auto scaledTo = [&](float target) { return length <= 0.00001f ? Vector3(0) : vector / length * target; };
    if (squared > maxLength * maxLength) return scaledTo(maxLength);
    if (squared < minLength * minLength) return scaledTo(minLength);
    return vector;
}

float VectorEx::AnglePlanar(Vector3 from, Vector3 to) {
    const Vector3 a(from.x, 0, from.z), b(to.x, 0, to.z);
    const float norm = std::sqrt((a.x * a.x + a.z * a.z) * (b.x * b.x + b.z * b.z));
    if (norm < 1e-15f) return 0;
    // Rounding can push the quotient slightly past 1 for parallel vectors, and acos would then
    // return NaN.
    const float cosine = std::clamp((a.x * b.x + a.z * b.z) / norm, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
}

}  // namespace Tarnwick::Core
