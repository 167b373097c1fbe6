#pragma once
#include "engine/core/Math.h"

namespace Engine {

/// A bone's place relative to its parent: translation, rotation and scale, composed as T * R * S.
struct BoneTransform {
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1};

    Matrix4 ToMatrix() const;
    /// Mixes two transforms: positions and scales linearly, rotations along the shorter arc.
    static BoneTransform Lerp(const BoneTransform& from, const BoneTransform& to, float t);
    /// A normalised linear mix of rotations on the near side: stable when many weighted poses are mixed in turn.
    static Quaternion NearLerp(const Quaternion& from, const Quaternion& to, float t);
};

}  // namespace Engine
