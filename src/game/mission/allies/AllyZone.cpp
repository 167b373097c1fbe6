/*
 * Draws a box-shaped zone and makes it blink when an enemy reaches it. Initialize builds the mesh
 * from the box collider, gives it a material and listens to the keep-out controller. That event
 * only sets a time limit; Update turns it into a blink amount that rises and fades, and passes it
 * to the material.
 */
#include "game/mission/allies/AllyZone.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/world/physics/ColliderShapes.h"
#include "engine/world/rendering/MeshRenderer.h"
#include "game/mission/runtime/KeepOutZoneController.h"

namespace Kelvo {

KELVO_REGISTER(AllyZone);

void AllyZone::Describe(Engine::Type<AllyZone>& type) {
    type.Name("Kelvo::AllyZone")
        .Base<Engine::Component>()
        .Field("m_ZoneColour", &AllyZone::m_ZoneColour)
        .Field("m_BlinkSpeed", &AllyZone::m_BlinkSpeed)
        .Field("m_BoxCollider", &AllyZone::m_BoxCollider);
}

// Builds the four sides and the floor of the box around centre c with size s, leaving the top
// open. A size of 2 around 0 reaches from -1 to 1.
Engine::Ref<Engine::Mesh> AllyZone::BuildMesh(Engine::Vector3 c, Engine::Vector3 s) {
    const float x0 = c.x - s.x / 2, x1 = c.x + s.x / 2, y0 = c.y - s.y / 2, y1 = c.y + s.y / 2;
    const float z0 = c.z - s.z / 2, z1 = c.z + s.z / 2;
    struct Corner {
        Engine::Vector3 position;
        Engine::Color colour;
    };
    // The colours carry data: on the sides red runs between 0 and 1 across each face and green
    // from bottom to top. The floor repeats the four lower corners because its blue is 1, where
    // the sides have 0.
    const Corner corners[12] = {
        {{x0, y0, z0}, {0, 0, 0, 1}}, {{x1, y0, z0}, {1, 0, 0, 1}}, {{x0, y1, z0}, {0, 1, 0, 1}},
        {{x1, y1, z0}, {1, 1, 0, 1}}, {{x1, y0, z1}, {0, 0, 0, 1}}, {{x0, y0, z1}, {1, 0, 0, 1}},
        {{x1, y1, z1}, {0, 1, 0, 1}}, {{x0, y1, z1}, {1, 1, 0, 1}}, {{x0, y0, z0}, {0, 0, 1, 1}},
        {{x1, y0, z0}, {1, 0, 1, 1}}, {{x0, y0, z1}, {0, 0, 1, 1}}, {{x1, y0, z1}, {1, 0, 1, 1}},
    };
    auto mesh = Engine::New<Engine::Mesh>();
    mesh->name = "AllyZone";
    for (const Corner& corner : corners) {
        Engine::Vertex vertex;
        vertex.position = corner.position;
        vertex.color = corner.colour;
        mesh->vertices.push_back(vertex);
    }
    mesh->indices = {0, 2, 3, 0, 3, 1, 1, 3, 6, 4, 1, 6, 4, 6, 7, 4, 7, 5, 5, 7, 2, 5, 2, 0, 8, 9, 11, 11, 10, 8};
    return mesh;
}

void AllyZone::Initialize() {
    if (!m_BoxCollider) m_BoxCollider = GetComponent<Engine::BoxCollider>();
    m_MeshRenderer = GetComponent<Engine::MeshRenderer>();
    if (!m_MeshRenderer) m_MeshRenderer = gameObject().AddComponent<Engine::MeshRenderer>();
    m_KeepOutOfZone = GetComponent<KeepOutZoneController>();
    if (m_KeepOutOfZone) m_KeepOutOfZone->EnemyReachedZone.Add(this, &AllyZone::OnEnemyReachedZone);
    if (!m_Mesh && m_BoxCollider) {
        m_Mesh = BuildMesh(m_BoxCollider->center(), m_BoxCollider->size());
        m_Mesh->Apply();
    }
    // Each zone creates its own material, so its blink values do not show on other zones.
    m_Material = Engine::New<Engine::Material>("Zone");
    m_Material->name = "AllyZone";
    m_Material->castShadows = false;
    m_Material->SetColor(m_ZoneColour);
    if (m_Mesh) m_MeshRenderer->SetMesh(m_Mesh, {m_Material});
    m_MeshRenderer->SetCastShadows(false);
}

// The blink lasts one second of game time, and another arrival meanwhile extends it.
void AllyZone::OnEnemyReachedZone() { m_BlinkTimer = static_cast<float>(Engine::Time::time()) + 1; }

void AllyZone::Update() {
    const bool up = Engine::Time::time() < m_BlinkTimer;
    const float target = up ? 1.0f : 0.0f;
    const float step = up ? m_BlinkSpeed : m_BlinkSpeed * 0.5f;
    // Moves towards the target by at most one step and lands on it exactly. With m_BlinkSpeed 0.1
    // the amount gains 0.1 per update and loses 0.05. The speed must not be negative, as clamp
    // needs its lower bound first.
    m_BlinkAmount = std::clamp(target, m_BlinkAmount - step, m_BlinkAmount + step);
    if (!m_Material) return;
    m_Material->properties.SetFloat("_BlinkAmount", m_BlinkAmount);
    m_Material->properties.SetFloat("_UnscaledTime", static_cast<float>(Engine::Time::unscaledTime()));
}

void AllyZone::OnDestroy() {
    // The handler is detached here so that the controller cannot call a destroyed zone.
    if (m_KeepOutOfZone) m_KeepOutOfZone->EnemyReachedZone.Remove(this, &AllyZone::OnEnemyReachedZone);
    m_Mesh = {};
    m_Material = {};
}

}  // namespace Kelvo
