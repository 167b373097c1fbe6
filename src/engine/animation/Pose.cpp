/*
 * Mixes poses in place, bone by bone, on transforms relative to the parent, and only then turns
 * them into matrices. ModelMatrices chains the locals from parent to child, and SkinningMatrices
 * works on its result. A bone's number is its index in the pose, the skeleton and the mask alike.
 */
#include "engine/animation/Pose.h"

#include "engine/animation/Skeleton.h"

#include <algorithm>

namespace Engine {

void Pose::ResetToBind(const Skeleton& skeleton) {
    m_Locals.resize(skeleton.bones().size());
    for (int i = 0; i < skeleton.boneCount(); ++i) m_Locals[i] = skeleton.bones()[i].bind;
}

void Pose::BlendTowards(const Pose& other, float weight, const BoneMask* mask) {
    const int count = std::min(boneCount(), other.boneCount());
    for (int i = 0; i < count; ++i) {
        float w = mask ? weight * mask->weight(i) : weight;
        if (w <= 0) continue;
        // From weight 1 up the other transform is copied whole, so a larger weight never
        // overshoots it.
        m_Locals[i] = w >= 1 ? other.m_Locals[i] : BoneTransform::Lerp(m_Locals[i], other.m_Locals[i], w);
    }
}

void Pose::AddDifference(const Pose& other, const Skeleton& skeleton, float weight, const BoneMask* mask) {
    const int count = std::min({boneCount(), other.boneCount(), skeleton.boneCount()});
    for (int i = 0; i < count; ++i) {
        float w = mask ? weight * mask->weight(i) : weight;
        if (w <= 0) continue;
        const BoneTransform& rest = skeleton.bones()[i].bind;
        const BoneTransform& moved = other.m_Locals[i];
        BoneTransform& into = m_Locals[i];
        into.position += (moved.position - rest.position) * w;
        // The turn from rest is taken in the bone's own frame, hence the multiplication on the
        // right: rest * delta gives back the moved rotation.
        Quaternion delta = glm::inverse(rest.rotation) * moved.rotation;
        into.rotation = glm::normalize(into.rotation * BoneTransform::NearLerp(Quaternion(1, 0, 0, 0), delta, w));
        // Scale combines as a ratio: rest 2 and moved 3 give 1.5, which at weight 0.5 multiplies
        // by 1.25. The floor keeps a zero rest scale from dividing by zero.
        Vector3 ratio = moved.scale / glm::max(glm::abs(rest.scale), Vector3(1e-6f));
        into.scale *= Vector3(1) + (ratio - Vector3(1)) * w;
    }
}

void Pose::ModelMatrices(const Skeleton& skeleton, std::vector<Matrix4>& into) const {
    into.resize(m_Locals.size());
    // In this order the parent's matrix is already this pose's; plain index order could read one
    // left from the previous call.
    for (int bone : skeleton.order()) {
        if (bone >= boneCount()) continue;
        int parent = skeleton.bones()[bone].parent;
        Matrix4 local = m_Locals[bone].ToMatrix();
        into[bone] = parent < 0 ? skeleton.root() * local : into[parent] * local;
    }
}

void Pose::SkinningMatrices(const Skeleton& skeleton, const std::vector<Matrix4>& model, std::vector<Matrix4>& into) {
    into.resize(model.size());
    for (size_t i = 0; i < model.size() && i < skeleton.bones().size(); ++i)
        into[i] = model[i] * skeleton.bones()[i].inverseBind;
}

BoneMask BoneMask::Under(const Skeleton& skeleton, const std::vector<int>& roots) {
    BoneMask mask;
    mask.m_Weights.assign(skeleton.bones().size(), 0.f);
    for (int bone = 0; bone < skeleton.boneCount(); ++bone)
        for (int root : roots)
            if (root >= 0 && skeleton.IsUnder(bone, root)) mask.m_Weights[bone] = 1;
    return mask;
}

void BoneMask::SetWeight(int bone, float weight) {
    if (bone < 0) return;
    // Growth fills the gap with 0, so setting bone 5 in an empty mask leaves bones 0 to 4 unmoved.
    if (bone >= static_cast<int>(m_Weights.size())) m_Weights.resize(bone + 1, 0.f);
    m_Weights[bone] = weight;
}

}  // namespace Engine
