/*
 * Turns a bone's translation, rotation and scale into a matrix and mixes two such transforms,
 * renormalising the rotation after every mix.
 */
#include "engine/animation/BoneTransform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Matrix4 BoneTransform::ToMatrix() const {
    Matrix4 m = glm::mat4_cast(rotation);
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vector4(position, 1);
    return m;
}

BoneTransform BoneTransform::Lerp(const BoneTransform& from, const BoneTransform& to, float t) {
    BoneTransform result;
    result.position = from.position + (to.position - from.position) * t;
    result.scale = from.scale + (to.scale - from.scale) * t;
    result.rotation = NearLerp(from.rotation, to.rotation, t);
    return result;
}

Quaternion BoneTransform::NearLerp(const Quaternion& from, const Quaternion& to, float t) {
    // A quaternion and its negation are the same rotation, so a negative dot product means the far
    // copy, and flipping it takes the shorter arc.
    Quaternion target = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - t) + target * t);
}

}  // namespace Engine
