#pragma once
#include <optional>

#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/ZombieMovementBase.h"

namespace Kelvo {

class DestroyableObject;
class PlayerController;

/// Keeps an enemy standing with its back to the player until it notices him: five seconds after he stops,
/// or at the first hit. Then it gives chase, and takes its whole formation group with it.
class ZombieMovementIdle : public ZombieMovementBase {
public:
    static void Describe(Engine::Type<ZombieMovementIdle>& type) {
        type.Name("Kelvo::ZombieMovementIdle").Base<ZombieMovementBase>();
    }

    void Init(Engine::Ref<Zombie> zombie, Engine::Ref<Engine::NavMeshAgent> agent,
              Engine::Ref<ZombieType> kind) override;
    void UpdateMovement() override;
    void NavigationSetTarget(Engine::Vector3 position) override;
    bool SetPath(Engine::Vector3 position) override;
    void Die() override;
    void StartChasing();
    bool isChasing() const { return m_Chansing; }
    bool standsStillOnPurpose() const override { return !m_Chansing; }

private:
    void Chase();
    void Notice();
    void OnHealthChanged(const std::optional<DamageInfo>& damage);
    void Unsubscribe();
    /// Where it heads when nobody told it: its behaviour's attack point, or the target itself.
    Engine::Vector3 DefaultDestination() const;

    Engine::Ref<PlayerController> m_Player;
    Engine::Ref<DestroyableObject> m_DestroyableObject;
    Engine::Vector3 m_DestinationPos{0};
    bool m_SetPath = false;
    bool m_Chansing = false;
    float m_NoticeTimer = 5;
    bool m_SensePlayer = false;
    float m_SenseTimer = 0;
};

}  // namespace Kelvo
