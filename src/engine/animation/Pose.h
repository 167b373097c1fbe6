#pragma once
#include "engine/animation/BoneTransform.h"

#include <vector>

namespace Engine {

class Skeleton;
class BoneMask;

/// The local transforms of a skeleton's bones at one moment, and the ways to mix poses. Holds its storage
/// across frames, so that posing a figure every frame allocates nothing once sized.
class Pose {
public:
    /// Sizes the pose to the skeleton and puts every bone at rest.
    void ResetToBind(const Skeleton& skeleton);

    int boneCount() const { return static_cast<int>(m_Locals.size()); }
    BoneTransform& local(int bone) { return m_Locals[bone]; }
    const BoneTransform& local(int bone) const { return m_Locals[bone]; }

    /// Moves each bone towards `other` by `weight`, scaled by the mask's weight for that bone.
    void BlendTowards(const Pose& other, float weight, const BoneMask* mask = nullptr);
    /// Adds `other`'s difference from the rest pose, by `weight` and the mask.
    void AddDifference(const Pose& other, const Skeleton& skeleton, float weight, const BoneMask* mask = nullptr);

    /// Each bone's matrix in the model's space.
    void ModelMatrices(const Skeleton& skeleton, std::vector<Matrix4>& into) const;
    /// What the renderer skins with: each bone's model matrix times its inverse bind matrix.
    static void SkinningMatrices(const Skeleton& skeleton, const std::vector<Matrix4>& model,
                                 std::vector<Matrix4>& into);

private:
    std::vector<BoneTransform> m_Locals;
};

/// Which bones a layer moves, each with a weight in 0..1; bones it does not name keep weight 0.
class BoneMask {
public:
    BoneMask() = default;
    /// Every bone at or below one of the roots, at weight 1.
    static BoneMask Under(const Skeleton& skeleton, const std::vector<int>& roots);

    float weight(int bone) const { return bone < static_cast<int>(m_Weights.size()) ? m_Weights[bone] : 0.f; }
    void SetWeight(int bone, float weight);

private:
    std::vector<float> m_Weights;
};

}  // namespace Engine
