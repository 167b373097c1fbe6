#pragma once
#include "engine/navigation/NavTypes.h"
#include "engine/scene/Component.h"

namespace Engine {

class NavMesh;

/// A hand-placed link between two points of the scene's navigation mesh (a jump over a barrier), baked with
/// the surface. Agents halt at it and are carried across by their owner, or by their agent component when it
/// traverses links itself. Switching it off bars agents that have not reached it yet.
class OffMeshLink : public Component {
public:
    static void Describe(Type<OffMeshLink>& type) {
        type.Name("Engine::OffMeshLink")
            .Base<Component>()
            .Field("start", &OffMeshLink::m_Start)
            .Field("end", &OffMeshLink::m_End)
            .Field("width", &OffMeshLink::m_Width)
            .Field("bidirectional", &OffMeshLink::m_Bidirectional)
            .Field("area", &OffMeshLink::m_Area)
            .Field("activated", &OffMeshLink::m_Activated);
    }

    /// In world space, from the transform and the local points.
    NavLinkDesc ToDesc() const;
    bool activated() const { return m_Activated; }
    void SetActivated(bool activated);
    /// The surface numbers its links as it bakes them.
    void Bind(Ref<NavMesh> mesh, int link);

private:
    void OnEnable() override { SetActivated(m_Activated); }

    Vector3 m_Start{0, 0, -1}, m_End{0, 0, 1};
    float m_Width = 1;
    bool m_Bidirectional = true;
    int m_Area = NavArea::Jump;
    bool m_Activated = true;
    Ref<NavMesh> m_Mesh;
    int m_Link = -1;
};

}  // namespace Engine
