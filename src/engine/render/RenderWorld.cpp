/*
 * Fills a render world with single instances and with static pieces that wait until they are
 * merged into batches.
 */
#include "engine/render/RenderWorld.h"

namespace Engine {

Ref<MeshInstance> RenderWorld::Add(Ref<Mesh> mesh, std::vector<Ref<Material>> materials, const Matrix4& matrix,
                                   uint8_t layer) {
    Ref<MeshInstance> instance = New<MeshInstance>();
    instance->mesh = std::move(mesh);
    instance->materials = std::move(materials);
    instance->matrix = matrix;
    instance->layer = layer;
    Add(instance);
    return instance;
}

void RenderWorld::AddStatic(const Ref<Mesh>& mesh, const std::vector<Ref<Material>>& materials, const Matrix4& matrix,
                            uint8_t layer) {
    if (!mesh) return;
    // Queues one piece per material, with the material's place as its index; no materials means
    // nothing is queued. A piece with an empty material casts no shadow.
    for (int i = 0; i < static_cast<int>(materials.size()); ++i)
        m_PendingStatic.push_back({mesh, i, materials[i], matrix, layer, materials[i] && materials[i]->castShadows});
}

int RenderWorld::BuildStaticBatches(float cellSize) {
    std::vector<Ref<MeshInstance>> batches = StaticBatcher::Combine(m_PendingStatic, cellSize);
    // Emptied so that a later call batches only pieces added since.
    m_PendingStatic.clear();
    for (Ref<MeshInstance>& batch : batches) Add(batch);
    return static_cast<int>(batches.size());
}

void RenderWorld::Remove(const Ref<LodGroup>& group) {
    if (!group || std::erase(m_LodGroups, group) == 0) return;
    // Instances hidden by the group are shown again, since the group is no longer listed here.
    for (LodLevel& level : group->levels)
        for (const Ref<MeshInstance>& instance : level.instances)
            if (instance) instance->lodHidden = false;
}

}  // namespace Engine
