#pragma once
#include "engine/core/Math.h"

namespace Tarnwick::Core {

/// Component-wise edits of vectors, and distances and angles in the ground plane (x-z; y is up). Every
/// operation returns a new vector.
class VectorEx {
public:
    using Vector2 = Engine::Vector2;
    using Vector3 = Engine::Vector3;
    using Vector4 = Engine::Vector4;

    static Vector2 AddX(Vector2 lhs, float val) { return {lhs.x + val, lhs.y}; }
    static Vector2 AddY(Vector2 lhs, float val) { return {lhs.x, lhs.y + val}; }
    static Vector2 ReplaceX(Vector2 lhs, float val) { return {val, lhs.y}; }
    static Vector2 ReplaceY(Vector2 lhs, float val) { return {lhs.x, val}; }
    static Vector2 MultiplyXY(Vector2 lhs, float multiplier) { return {lhs.x * multiplier, lhs.y * multiplier}; }

    static Vector3 ReplaceX(Vector3 lhs, float val) { return {val, lhs.y, lhs.z}; }
    static Vector3 ReplaceY(Vector3 lhs, float val) { return {lhs.x, val, lhs.z}; }
    static Vector3 ReplaceZ(Vector3 lhs, float val) { return {lhs.x, lhs.y, val}; }
    static Vector3 ReplaceXY(Vector3 lhs, float x, float y) { return {x, y, lhs.z}; }
    static Vector3 ReplaceXZ(Vector3 lhs, float x, float z) { return {x, lhs.y, z}; }
    /// Returns the vector as it is: callers rely on the height being kept.
    static Vector3 X0Z(Vector3 lhs) { return lhs; }
    static Vector3 AddY(Vector3 lhs, float val) { return {lhs.x, lhs.y + val, lhs.z}; }
    static Vector3 MultiplyXY(Vector3 lhs, float multiplier) { return {lhs.x * multiplier, lhs.y * multiplier, lhs.z}; }

    static Vector4 AddX(Vector4 lhs, float val) { return {lhs.x + val, lhs.y, lhs.z, lhs.w}; }
    static Vector4 AddY(Vector4 lhs, float val) { return {lhs.x, lhs.y + val, lhs.z, lhs.w}; }
    static Vector4 AddZ(Vector4 lhs, float val) { return {lhs.x, lhs.y, lhs.z + val, lhs.w}; }
    static Vector4 AddW(Vector4 lhs, float val) { return {lhs.x, lhs.y, lhs.z, lhs.w + val}; }

    /// A 2D point laid on the ground plane: (x, 0, y).
    static Vector3 ToXOY(Vector2 lhs) { return {lhs.x, 0, lhs.y}; }
    static float PlanarDistance(Vector3 lhs, Vector3 vec);
    static float PlanarDistanceSqr(Vector3 lhs, Vector3 vec);
    static float DistSquared(Vector3 a, Vector3 b);
    /// The vector scaled to lie within the two lengths; a vector too short to have a direction becomes zero.
    static Vector3 ClampMagnitude(Vector3 vector, float minLength, float maxLength);
    /// The unsigned angle in degrees between the two vectors laid flat on the ground plane; 0 when either is
    /// vertical.
    static float AnglePlanar(Vector3 from, Vector3 to);
};

}  // namespace Tarnwick::Core
