#pragma once
#include <optional>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Kelvo {

class DestroyableObject;
class KelvoPool;
class ScratchIndicationRecord;
class PlayerController;
struct DamageInfo;

/// Shows a claw scratch each time a zombie close by hurts the player, leaning towards the attacker's side.
class ScratchIndicationGui : public Engine::Component {
public:
    /// Only zombies nearer than this to the hit part of the player scratch.
    static constexpr float kScratchReach = 3;

    static void Describe(Engine::Type<ScratchIndicationGui>& type);
    void Construct(Engine::Ref<KelvoPool> pool, Engine::Ref<PlayerController> playerController);

    void FirstInitialize();
    void BeforeDestroy();
    /// Degrees: +45 at the widget's left edge, 0 in its middle, -45 at its right edge and beyond; x in its units.
    float GetAngle(float x) const;
    /// Across the screen from its left edge (0) to its right (1), where an attacker at this viewport point stands.
    /// Behind the eye the projection comes out mirrored, so it is turned back to the attacker's own side.
    static float SideOnScreen(const Engine::Vector3& viewport) { return viewport.z < 0 ? 1 - viewport.x : viewport.x; }

private:
    void OnDestroy() override { BeforeDestroy(); }
    void OnHealthChanged(const std::optional<DamageInfo>& info);

    Engine::Ref<Engine::RectTransform> m_RectTransform;
    Engine::Ref<KelvoPool> m_Pool;
    /// The scratch the scene's pool copies.
    Engine::Ref<ScratchIndicationRecord> m_RecordTemplate;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<DestroyableObject> m_DestroyableObject;
};

}  // namespace Kelvo
