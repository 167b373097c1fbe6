/*
 * Describes a link in world space for the bake, then, once Bind has given it a mesh and number,
 * passes its on/off state to that mesh.
 */
#include "engine/world/navigation/OffMeshLink.h"

#include "engine/navigation/NavMesh.h"
#include "engine/scene/GameObject.h"

namespace Engine {

KELVO_REGISTER(OffMeshLink);

NavLinkDesc OffMeshLink::ToDesc() const {
    NavLinkDesc desc;
    desc.start = transform().TransformPoint(m_Start);
    desc.end = transform().TransformPoint(m_End);
    desc.radius = m_Width * 0.5f;
    desc.bidirectional = m_Bidirectional;
    desc.area = m_Area;
    return desc;
}

void OffMeshLink::SetActivated(bool activated) {
    m_Activated = activated;
    // Before Bind, m_Link is -1 and the flag is only stored; Bind applies it later.
    if (m_Mesh && m_Link >= 0 && m_Link < m_Mesh->LinkCount()) m_Mesh->SetLinkEnabled(m_Link, activated);
}

void OffMeshLink::Bind(Ref<NavMesh> mesh, int link) {
    m_Mesh = std::move(mesh);
    m_Link = link;
    if (m_Mesh && link >= 0 && link < m_Mesh->LinkCount()) {
        m_Mesh->SetLinkUser(link, this);
        m_Mesh->SetLinkEnabled(link, m_Activated);
    }
}

}  // namespace Engine
