/*
 * Poses a skinned mesh from transforms in the scene. BindBones finds a transform for each joint
 * name and keeps them in joint order; a push turns them into mesh-space matrices on the render
 * instance. Collapsing and restoring only change a per-joint target, which the next push reads.
 */
#include "engine/world/rendering/SkinnedMeshRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Model.h"
#include "engine/scene/GameObject.h"

namespace Engine {

KELVO_REGISTER(SkinnedMeshRenderer);

bool SkinnedMeshRenderer::BindBones(Transform& root, const ModelSkin& skin) {
    m_Bones.clear();
    m_InverseBinds = skin.inverseBinds;
    m_JointNames = skin.jointNames;
    m_CollapsedTo.assign(skin.jointNames.size(), nullptr);
    for (const std::string& name : skin.jointNames) {
        Transform* bone = FindDescendant(root, name);
        if (!bone) {
            Log::Error("#World# skin '{}' of '{}' has no bone '{}'", skin.name, gameObject().name(), name);
            // With no bones left, the push loop has nothing to walk, so a half-bound skin is not
            // posed.
            m_Bones.clear();
            return false;
        }
        m_Bones.emplace_back(bone);
    }
    return true;
}

void SkinnedMeshRenderer::PushToRenderWorld() {
    MeshRenderer::PushToRenderWorld();
    MeshInstance& instance = mutableInstance();
    // A mesh scaled to nothing (growing in from nothing) has no inverse and nothing to draw: its bones wait.
    if (glm::determinant(glm::mat3(instance.matrix)) == 0) return;
    Matrix4 toMesh = glm::inverse(instance.matrix);
    instance.bones.resize(m_Bones.size());
    for (size_t i = 0; i < m_Bones.size(); ++i) {
        // A bone destroyed under the mesh keeps its last pose rather than collapsing the skin.
        if (!m_Bones[i]) continue;
        // Zero scale sends every vertex to the target's origin, so the inverse bind would change
        // nothing here.
        if (i < m_CollapsedTo.size() && m_CollapsedTo[i]) {
            instance.bones[i] = toMesh * m_CollapsedTo[i]->localToWorldMatrix() * glm::scale(Matrix4(1), Vector3(0));
            continue;
        }
        // Read right to left: mesh to bone as bound, bone to world, world back to mesh. For a bone
        // bound at height 1, now at 2 under a mesh at 1, a vertex at 1.5 goes to 0.5, 2.5, then
        // 1.5.
        instance.bones[i] = toMesh * m_Bones[i]->localToWorldMatrix() * m_InverseBinds[i];
    }
}

// Touches the named joints alone, so earlier collapses stay; names the skin lacks are ignored.
void SkinnedMeshRenderer::CollapseJoints(const std::vector<std::string>& jointNames, const Ref<Transform>& at) {
    m_CollapsedTo.resize(m_JointNames.size());
    for (size_t i = 0; i < m_JointNames.size(); ++i)
        if (std::find(jointNames.begin(), jointNames.end(), m_JointNames[i]) != jointNames.end()) m_CollapsedTo[i] = at;
}

void SkinnedMeshRenderer::RestoreJoints() { std::fill(m_CollapsedTo.begin(), m_CollapsedTo.end(), nullptr); }

}  // namespace Engine
