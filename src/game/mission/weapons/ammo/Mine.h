#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/mission/runtime/IKelvoPooledObject.h"
#include "game/model/records/core/Enums.h"

namespace Tarnwick::Core {
class SoundEntryBase;
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DamageExplosion;
class DestroyableObject;
class IGameEntity;
class MineSetAbilitySetup;

/// A mine tossed onto the ground: it spins while it falls, settles flat on the walkable ground where it lands
/// and goes off under the first living enemy that steps on it, or at once when one was under it as it landed.
/// Unless made permanent it goes off by itself after a few seconds.
class Mine : public Engine::Component, public IKelvoPooledObject {
public:
    static void Describe(Engine::Type<Mine>& type);
    void Construct(Engine::Ref<Tarnwick::Core::SoundsManager> sounds) { m_Sounds = std::move(sounds); }

    /// How long a mine that is not permanent waits.
    static constexpr float kLifetime = 4;
    /// What a falling mine lands on: the ground and walls.
    static constexpr uint32_t kGroundMask = 0x101u;
    static constexpr uint32_t kEnemyMask = 1u << 30;
    /// The pull on a flying mine, metres a second squared.
    static constexpr float kGravity = 9.81f;

    /// Ready to fly again: the setup's spin and camera shake, the blast's damage, credited to the source.
    void Init(const MineSetAbilitySetup& setup, Engine::Ref<IGameEntity> source, float damage,
              ElementType damageElement);
    /// An instant change of the mine's velocity.
    void AddVelocity(Engine::Vector3 change) { m_Velocity += change; }

    Engine::Ref<Tarnwick::Core::ObjectPool> pool() const override { return m_Pool.Lock(); }
    void SetPool(const Engine::Ref<Tarnwick::Core::ObjectPool>& pool) override { m_Pool = pool; }
    void OnRented() override {}
    void OnReturned() override;

    bool grounded() const { return m_Grounded; }
    const Engine::Vector3& velocity() const { return m_Velocity; }
    /// A permanent mine never gives up; activation clears the flag.
    bool permanent = false;
    /// The radius in which an enemy sets it off.
    float triggerRadius = 0.9f;

private:
    void OnEnable() override;
    void Update() override;
    void Fly(float step);
    void Land(Engine::Vector3 point, Engine::Vector3 normal);
    /// A living enemy within reach that is not about to die anyway.
    bool EnemyInReach() const;
    /// Remembers the enemies that brushed the mine in the air; one still standing sets it off as it lands.
    void RememberEnemiesInReach();
    bool RememberedEnemyStands() const;
    void Explode();
    void Free();

    Engine::Ref<DamageExplosion> m_Explosion;
    Engine::Ref<Tarnwick::Core::SoundEntryBase> m_LandingSound;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_Sounds;
    Engine::Weak<Tarnwick::Core::ObjectPool> m_Pool;
    Engine::Ref<IGameEntity> m_Source;
    ElementType m_Element = ElementType::None;
    Engine::Vector3 m_Velocity{0};
    float m_RotationSpeed = 0;
    float m_LifeEnd = 0;
    bool m_Grounded = false;
    std::vector<Engine::Ref<DestroyableObject>> m_EnemiesNearby;
    bool m_Freed = false;
};

}  // namespace Kelvo
