#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Kelvo {

struct DamageInfo;
class DestroyableObject;
class HealthBarBase;
class HudCamera;
class KelvoPool;

/// The opponent's name over a zombie the opponent sent, flashing between its red and white.
class ZombieSenderNickNameGui : public Engine::Component {
public:
    static void Describe(Engine::Type<ZombieSenderNickNameGui>& type);
    void Initialize(const std::string& opponentNickName);

    Engine::Ref<Engine::Text> m_Text;
};

namespace PVP {
class PlayerVsPlayerRoomManager;
}

/// Carries the sender's name over a zombie of the versus mini-game, at the zombie's health bar, until it dies.
/// An enemy that nobody sent shows nothing.
class ZombieSenderNickName : public Engine::Component {
public:
    static void Describe(Engine::Type<ZombieSenderNickName>& type);
    void Construct(Engine::Ref<HudCamera> hudCamera, Engine::Ref<KelvoPool> pool,
                   Engine::Optional<Engine::Ref<PVP::PlayerVsPlayerRoomManager>> roomManager);

    /// Shows the opponent's name over the zombie.
    void ShowName();
    const Engine::Ref<ZombieSenderNickNameGui>& label() const { return m_Label; }

    Engine::Ref<HealthBarBase> m_Healtbar;

private:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override { ReturnIndicatorsToPool(); }
    void OnDestroy() override;
    void ReturnIndicatorsToPool();
    void OnDead(const Engine::Ref<DestroyableObject>& object, const DamageInfo& info);

    Engine::Ref<HudCamera> m_HudCamera;
    Engine::Weak<KelvoPool> m_Pool;
    Engine::Ref<PVP::PlayerVsPlayerRoomManager> m_PlayerVsPlayerRoomManager;
    Engine::Ref<DestroyableObject> m_DesObj;
    Engine::Ref<ZombieSenderNickNameGui> m_Label;
};

}  // namespace Kelvo
