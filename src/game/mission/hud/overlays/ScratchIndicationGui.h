#pragma once
#include <optional>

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
