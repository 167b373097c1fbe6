#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "game/mission/runtime/IKelvoPooledObject.h"
#include "game/mission/weapons/ammo/ThrownSetups.h"

namespace Tarnwick::Core {
class SoundsManager;
}  // namespace Tarnwick::Core

namespace Kelvo {

class DamageExplosion;
class IWeapon;

/// A bomb dropped from the sky: launched towards its target point, it speeds up along the way and goes off where
/// it meets the ground or a destroyable object, then goes back to its pool.
class Bomb : public Engine::Component, public IKelvoPooledObject {
public:
    static void Describe(Engine::Type<Bomb>& type);
    void Construct(Engine::Ref<Tarnwick::Core::SoundsManager> sounds) { m_Sounds = std::move(sounds); }
    /// The longest a bomb flies before it frees itself.
    static constexpr float kMaxFlight = 5.0f;

    void Fire(Engine::Ref<IWeapon> weapon, Engine::Vector3 from, Engine::Vector3 to, Engine::Ref<BombSetup> setup);

    Engine::Ref<Tarnwick::Core::ObjectPool> pool() const override { return m_Pool.Lock(); }
    void SetPool(const Engine::Ref<Tarnwick::Core::ObjectPool>& pool) override { m_Pool = pool; }
    void OnRented() override {}
    void OnReturned() override;

    /// Rates the blast takes for targets on the source's own side and on the other.
    float playerDamageRate = 1;
    float alienDamageRate = 1;
    /// Raised where the bomb went off; cleared when it goes back to its pool.
    Engine::Event<Bomb*, Engine::Vector3> Hit;
    bool flying() const { return m_Flying; }

private:
    void Update() override;
    void Explode(Engine::Vector3 at);
    void Free();

    Engine::Ref<DamageExplosion> m_Explosion;
    Engine::Ref<Tarnwick::Core::SoundsManager> m_Sounds;
    Engine::Weak<Tarnwick::Core::ObjectPool> m_Pool;
    Engine::Ref<IWeapon> m_Weapon;
    Engine::Ref<BombSetup> m_Setup;
    Engine::Vector3 m_Direction{0, -1, 0};
    Engine::Vector3 m_Velocity{0};
    float m_FloorHeight = -1000;
    float m_FlightTime = 0;
    bool m_Flying = false;
};

}  // namespace Kelvo
