#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class BoxCollider;
class Material;
class Mesh;
class MeshRenderer;
}  // namespace Engine

namespace Kelvo {

class KeepOutZoneController;

/// The ground the player must keep enemies out of, drawn as a glowing open box: four walls that fade upwards
/// and a faint floor. It blinks up for a second each time an enemy gets in.
class AllyZone : public Engine::Component {
public:
    static void Describe(Engine::Type<AllyZone>& type);

    /// Twelve vertices and ten triangles over the box: four walls and the floor, no roof. Red runs along each
    /// wall, green is the height and blue marks the floor.
    static Engine::Ref<Engine::Mesh> BuildMesh(Engine::Vector3 center, Engine::Vector3 size);
    void OnEnemyReachedZone();
    float blinkAmount() const { return m_BlinkAmount; }
    const Engine::Ref<Engine::Material>& material() const { return m_Material; }

private:
    void Awake() override { Initialize(); }
    void Initialize();
    void Update() override;
    void OnDestroy() override;

    Engine::Color m_ZoneColour{0.12f, 0.55f, 0.55f, 1};
    float m_BlinkSpeed = 0.1f;
    Engine::Ref<Engine::BoxCollider> m_BoxCollider;
    Engine::Ref<Engine::MeshRenderer> m_MeshRenderer;
    Engine::Ref<Engine::Mesh> m_Mesh;
    Engine::Ref<Engine::Material> m_Material;
    Engine::Ref<KeepOutZoneController> m_KeepOutOfZone;
    float m_BlinkAmount = 0;
    float m_BlinkTimer = 0;
};

}  // namespace Kelvo
