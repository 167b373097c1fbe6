#pragma once
#include "engine/animation/BoneTransform.h"
#include "engine/core/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct Bone {
    std::string name;
    /// Index of the parent bone, or -1 for a root.
    int parent = -1;
    /// The rest pose, relative to the parent.
    BoneTransform bind;
    /// Takes a point of the mesh, as bound, into this bone's space.
    Matrix4 inverseBind{1};
};

/// A point that follows a bone, such as a muzzle or a health-bar anchor.
struct BoneAnchor {
    std::string name;
    int bone = -1;
    Matrix4 local{1};
};

/// The bones of a skinned figure in the order of its skin, so that a vertex's bone numbers index them directly.
/// Parents need not come first; `order()` lists the bones so that each follows its parent.
class Skeleton : public Object {
public:
    Skeleton() = default;
    /// Throws `std::invalid_argument` when a parent index is out of range or the parents form a loop.
    explicit Skeleton(std::vector<Bone> bones, std::vector<BoneAnchor> anchors = {}, const Matrix4& root = Matrix4(1));

    const std::vector<Bone>& bones() const { return m_Bones; }
    const std::vector<BoneAnchor>& anchors() const { return m_Anchors; }
    int boneCount() const { return static_cast<int>(m_Bones.size()); }
    const std::vector<int>& order() const { return m_Order; }
    /// Carries the root bones into the space of the skinned mesh: whatever the file puts above them, seen from
    /// the mesh's own node.
    const Matrix4& root() const { return m_Root; }
    /// -1 when there is no such bone.
    int FindBone(std::string_view name) const;
    int FindAnchor(std::string_view name) const;
    /// Whether `bone` is `ancestor` or lies below it.
    bool IsUnder(int bone, int ancestor) const;

private:
    std::vector<Bone> m_Bones;
    std::vector<BoneAnchor> m_Anchors;
    std::vector<int> m_Order;
    Matrix4 m_Root{1};
};

}  // namespace Engine
