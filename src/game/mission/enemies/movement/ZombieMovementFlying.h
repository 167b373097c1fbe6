#pragma once
#include "game/mission/enemies/ZombieMovementBase.h"

namespace Kelvo {

/// Lets an enemy take off to a height over the ground, fly on the flying layer of the navigation mesh, turn,
/// change height and land again.
class ZombieMovementFlying : public ZombieMovementBase {
public:
    static void Describe(Engine::Type<ZombieMovementFlying>& type) {
        type.Name("Kelvo::ZombieMovementFlying")
            .Base<ZombieMovementBase>()
            .Field("flyAcceleration", &ZombieMovementFlying::m_FlyAcceleration);
    }
    /// The flying layer of the scenes' navigation meshes.
    static constexpr uint32_t kFlyingAreaMask = 16;

    void Init(Engine::Ref<Zombie> zombie, Engine::Ref<Engine::NavMeshAgent> agent,
              Engine::Ref<ZombieType> kind) override;
    void Die() override;

    Engine::Task<> TakingOff(float offset, Engine::Quaternion rotation);
    Engine::Task<> Landing(Engine::Quaternion rotation);
    Engine::Task<> Rotate(float duration, Engine::Quaternion endRotation);
    Engine::Task<> ChangeOffset(float offset, float duration, Engine::Quaternion endRotation);
    /// Whether it could land near where it flies and walk from there to the target.
    bool CanLand(Engine::Vector3 actualPosition, Engine::Vector3 targetPosition) const;

    float flyAcceleration() const { return m_FlyAcceleration; }
    void flyAcceleration(float value);
    bool isFlying() const { return m_IsFlying; }
    float offset() const;
    void offset(float value);

private:
    Engine::Task<> ChangeHeight(float offset, float duration, Engine::Quaternion endRotation, bool fly,
                                uint32_t areaMask);

    uint32_t m_AreaMask = 0xFFFFFFFFu;
    float m_FlyAcceleration = 3;
    bool m_IsFlying = false;
};

}  // namespace Kelvo
