#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/LineStrip.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshInstance.h"
#include "engine/render/StaticBatcher.h"

#include <vector>

namespace Engine {

/// What there is to draw: mesh instances, unmoving scenery, lines, lights, cameras and the lighting set. It
/// knows nothing of scene objects; their components add and move what they show here.
class RenderWorld : public Object {
public:
    LightingSet lighting;
    /// How far from the main camera the sun's shadows reach; changeable at run time.
    float shadowDistance = 35;

    Ref<MeshInstance> Add(Ref<Mesh> mesh, std::vector<Ref<Material>> materials, const Matrix4& matrix,
                          uint8_t layer = 0);
    void Add(Ref<MeshInstance> instance) { Insert(m_Instances, std::move(instance)); }
    void Add(Ref<LineStrip> line) { Insert(m_Lines, std::move(line)); }
    void Add(Ref<PointLight> light) { Insert(m_Lights, std::move(light)); }
    void Add(Ref<Camera> camera) { Insert(m_Cameras, std::move(camera)); }
    /// The group's instances are added on their own; the group only picks which of them are drawn.
    void Add(Ref<LodGroup> group) { Insert(m_LodGroups, std::move(group)); }
    void Remove(const Ref<MeshInstance>& instance) { std::erase(m_Instances, instance); }
    void Remove(const Ref<LineStrip>& line) { std::erase(m_Lines, line); }
    void Remove(const Ref<PointLight>& light) { std::erase(m_Lights, light); }
    void Remove(const Ref<Camera>& camera) { std::erase(m_Cameras, camera); }
    /// Every level of a group taken out is drawn again.
    void Remove(const Ref<LodGroup>& group);

    /// Scenery that never moves; it is drawn once `BuildStaticBatches` has merged it.
    void AddStatic(const Ref<Mesh>& mesh, const std::vector<Ref<Material>>& materials, const Matrix4& matrix,
                   uint8_t layer = 0);
    /// Merges the scenery added since the last call; returns how many batches that made.
    int BuildStaticBatches(float cellSize = 32);

    const std::vector<Ref<MeshInstance>>& instances() const { return m_Instances; }
    const std::vector<Ref<LineStrip>>& lines() const { return m_Lines; }
    const std::vector<Ref<PointLight>>& lights() const { return m_Lights; }
    const std::vector<Ref<Camera>>& cameras() const { return m_Cameras; }
    const std::vector<Ref<LodGroup>>& lodGroups() const { return m_LodGroups; }

private:
    template <class T>
    static void Insert(std::vector<Ref<T>>& list, Ref<T> item) {
        if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(std::move(item));
    }

    std::vector<Ref<MeshInstance>> m_Instances;
    std::vector<Ref<LineStrip>> m_Lines;
    std::vector<Ref<PointLight>> m_Lights;
    std::vector<Ref<Camera>> m_Cameras;
    std::vector<Ref<LodGroup>> m_LodGroups;
    std::vector<StaticPart> m_PendingStatic;
};

}  // namespace Engine
