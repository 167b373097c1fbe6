#include "engine/world/rendering/SkinnedMeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/Model.h"
#include "engine/scene/GameObject.h"

namespace Engine {

KELVO_REGISTER(SkinnedMeshRenderer);

bool SkinnedMeshRenderer::BindBones(Transform& root, const ModelSkin& skin) {
    m_Bones.clear();
    m_InverseBinds = skin.inverseBinds;
    for (const std::string& name : skin.jointNames) {
        Transform* bone = FindDescendant(root, name);
        if (!bone) {
            Log::Error("#World# skin '{}' of '{}' has no bone '{}'", skin.name, gameObject().name(), name);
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
    Matrix4 toMesh = glm::inverse(instance.matrix);
    instance.bones.resize(m_Bones.size());
    for (size_t i = 0; i < m_Bones.size(); ++i) {
        // A bone destroyed under the mesh keeps its last pose rather than collapsing the skin.
        if (!m_Bones[i]) continue;
        instance.bones[i] = toMesh * m_Bones[i]->localToWorldMatrix() * m_InverseBinds[i];
    }
}

}  // namespace Engine
