#pragma once
#include <filesystem>
#include <string>

#include "engine/core/Event.h"
#include "engine/navigation/NavTypes.h"
#include "engine/scene/Component.h"

namespace Engine {

class NavMesh;

/// The scene's navigation mesh. At its first load it bakes the scene's geometry (the meshes of its models and
/// its box colliders, as solid blocks, on the layers of the mask, with its links) into the build's content
/// folder, `navigation/<scene>-<fingerprint of the inputs>.nav`; later loads of the same geometry read that file. It
/// then gives the scene a crowd for its agents.
class NavMeshSurface : public Component {
public:
    static void Describe(Type<NavMeshSurface>& type) {
        type.Name("Engine::NavMeshSurface")
            .Base<Component>()
            .Field("layerMask", &NavMeshSurface::m_LayerMask)
            .Field("agentRadius", &NavMeshSurface::m_AgentRadius)
            .Field("agentHeight", &NavMeshSurface::m_AgentHeight)
            .Field("agentClimb", &NavMeshSurface::m_AgentClimb)
            .Field("cellSize", &NavMeshSurface::m_CellSize)
            .Field("bakeAlways", &NavMeshSurface::m_BakeAlways)
            .Field("volumeCenter", &NavMeshSurface::m_VolumeCenter)
            .Field("volumeSize", &NavMeshSurface::m_VolumeSize)
            .Field("maxAgents", &NavMeshSurface::m_MaxAgents);
    }

    /// Raised before a surface gathers its inputs and bakes (or reads) its mesh, and after, for code that puts
    /// bake-only geometry in place and takes it away again. What the first changes is what the bake sees, and
    /// what names the baked file.
    static Event<NavMeshSurface&>& BeforeBake();
    static Event<NavMeshSurface&>& AfterBake();

    const Ref<NavMesh>& mesh() const { return m_Mesh; }
    /// The layers whose geometry the bake takes in; code that prepares a bake may change them.
    int64_t layerMask() const { return m_LayerMask; }
    void SetLayerMask(int64_t mask) { m_LayerMask = mask; }
    void SetAgentHeight(float height) { m_AgentHeight = height; }
    const Vector3& volumeCenter() const { return m_VolumeCenter; }
    const Vector3& volumeSize() const { return m_VolumeSize; }
    /// Bakes or reads the mesh now; `Awake` does it.
    bool Load();
    /// What a bake of the scene would take in.
    NavBakeInputs CollectInputs() const;
    /// Where the bake of the scene as it stands is kept.
    std::filesystem::path bakedFile() const;

private:
    void Awake() override;
    void BindLinks();
    NavBakeSettings Settings() const;
    std::filesystem::path BakedFile(uint64_t fingerprint) const;

    int64_t m_LayerMask = 0xffffffffll;
    float m_AgentRadius = 0.4f, m_AgentHeight = 1.8f, m_AgentClimb = 0.4f, m_CellSize = 0.2f;
    bool m_BakeAlways = false;
    /// The baked box in world space; a zero size bakes the bounds of the geometry.
    Vector3 m_VolumeCenter{0}, m_VolumeSize{0};
    /// How many agents the scene's crowd steers at once; an agent past them is refused and stands still.
    int m_MaxAgents = 100;
    Ref<NavMesh> m_Mesh;
};

}  // namespace Engine
