#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "game/mission/enemies/DestroyableObjectsTrigger.h"

namespace Kelvo {

class MissionSetting;
class PathCheckPointRestrictions;
class PlayerController;
class Zombie;

/// Decides each frame how fast the player's mover may go: the route's requested speed, eased to a halt when a
/// checkpoint holds the player or (where the mission says so) enemies crowd it, and turned into a slow retreat
/// when the mission allows one and too many enemies are near.
class PlayerMotion : public Engine::Component {
public:
    static void Describe(Engine::Type<PlayerMotion>& type) {
        type.Name("Kelvo::PlayerMotion")
            .Base<Engine::Component>()
            .Field("destroyableObjectsTrigger", &PlayerMotion::m_DestroyableObjectsTrigger)
            .Field("player", &PlayerMotion::m_Player)
            .Field("enemyCountToStop", &PlayerMotion::m_EnemyCountToStop)
            .Field("maxEnemyDistanceToStop", &PlayerMotion::m_MaxEnemyDistanceToStop)
            .Field("enemyCountToRetreat", &PlayerMotion::m_EnemyCountToRetreat)
            .Field("retreatSpeed", &PlayerMotion::m_RetreatSpeed)
            .Field("maxAcceleration", &PlayerMotion::m_MaxAcceleration);
    }

    /// From here on the motion steers the mover.
    void StartGame(Engine::Ref<MissionSetting> settings);
    bool forwardMovementDisallowed() const { return m_ForwardMovementDisallowed; }
    size_t aliensInCloseRange() const { return m_AliensInCloseRange.size(); }

private:
    void Awake() override;
    void OnEnable() override { m_AliensInCloseRange.clear(); }
    void Update() override;
    void OnObjectDetected(const Engine::Ref<DestroyableObject>& object, const Engine::Vector3& at);
    void OnObjectLost(const Engine::Ref<DestroyableObject>& object);
    /// Zombies that died inside the volume no longer crowd the player.
    void ForgetDead();

    Engine::Ref<DestroyableObjectsTrigger> m_DestroyableObjectsTrigger;
    Engine::Ref<PlayerController> m_Player;
    int m_EnemyCountToStop = 4;
    int m_MaxEnemyDistanceToStop = 14;
    int m_EnemyCountToRetreat = 10;
    float m_RetreatSpeed = 0.15f;
    std::vector<Engine::Ref<Zombie>> m_AliensInCloseRange;
    float m_Acceleration = 0;
    float m_MaxAcceleration = 2000;
    bool m_ForwardMovementDisallowed = false;
    Engine::Ref<PathCheckPointRestrictions> m_PathCheckPointRestrictions;
    Engine::Ref<MissionSetting> m_Settings;
};

}  // namespace Kelvo
