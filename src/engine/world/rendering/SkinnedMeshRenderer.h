#pragma once
#include <string>
#include <vector>

#include "engine/world/Descendants.h"
#include "engine/world/rendering/MeshRenderer.h"

namespace Engine {

struct ModelSkin;

/// Draws a skinned mesh whose joints are the transforms of objects found by name under a root, so that other
/// objects can be parented to bones and ragdolls can move them. Bones on inactive objects still pose the mesh.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static void Describe(Type<SkinnedMeshRenderer>& type) {
        type.Name("Engine::SkinnedMeshRenderer").Base<MeshRenderer>();
    }

    /// Binds the skin's joints to the descendants of `root` with their names; false, with an error line naming
    /// the first, when one is missing.
    bool BindBones(Transform& root, const ModelSkin& skin);
    const std::vector<Ref<Transform>>& bones() const { return m_Bones; }
    /// Draws the joints' vertices at `at`'s origin, so a cut-off limb vanishes into its stump; none restores them.
    void CollapseJoints(const std::vector<std::string>& jointNames, const Ref<Transform>& at);
    void RestoreJoints();

    void PushToRenderWorld() override;

private:
    std::vector<Ref<Transform>> m_Bones;
    std::vector<Matrix4> m_InverseBinds;
    std::vector<std::string> m_JointNames;
    /// Per joint, where it is collapsed to; empty for a joint drawn as it is.
    std::vector<Ref<Transform>> m_CollapsedTo;
};

}  // namespace Engine
