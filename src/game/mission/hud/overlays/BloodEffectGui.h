#pragma once
#include <optional>

#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
}

namespace Kelvo {

class DestroyableObject;
class GameEndScreen;
class PlayerController;
struct DamageInfo;

/// Reddens the screen when the player is hurt: each hit adds to a damage amount that the overlay's opacity follows
/// and that drains at a steady rate. On the player's death it moves onto the game-end screen and stays in view.
class BloodEffectGui : public Engine::Component {
public:
    static void Describe(Engine::Type<BloodEffectGui>& type);
    void Construct(Engine::Ref<PlayerController> playerController, Engine::Ref<GameEndScreen> gameEndScreen);

    float damageAmount() const { return m_DamageAmount; }

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnHealthChanged(const std::optional<DamageInfo>& change);
    void OnPlayerKilled(const Engine::Ref<DestroyableObject>& body, const DamageInfo& info);

    Engine::Ref<Engine::CanvasGroup> m_Overlay;
    float m_MaxDamage = 5;
    float m_FadeOutSpeed = 1.2f;
    Engine::Ref<PlayerController> m_PlayerController;
    Engine::Ref<GameEndScreen> m_GameEndScreen;
    Engine::Ref<DestroyableObject> m_Body;
    float m_DamageAmount = 0;
    bool m_ConnectedEvents = false;
};

}  // namespace Kelvo
