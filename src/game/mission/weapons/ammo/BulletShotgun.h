#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/core/pools/ObjectPool.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/weapons/ammo/IAmmo.h"
#include "game/mission/weapons/ammo/ShotgunSetup.h"

namespace Kelvo {

class BulletTrail;
class DestroyableObject;
class IGameEntity;
class IWeapon;
class ParticlesSystem;
class PerformanceManager;
class PooledParticle;
class WeaponBase;

/// A shotgun shell: several hit-scan pellets at once, the first straight ahead and the others in a random cone,
/// none reaching further than the straight one's hit. The damage is collected per body and dealt pellet by pellet,
/// or as one summed hit per body where the device's quality asks for fewer damage events. A tracer per remembered
/// pellet shows the spread while the shell flies.
class BulletShotgun : public Engine::Component, public IAmmo, public Tarnwick::Core::IPooledObject {
public:
    static constexpr int kRememberedPellets = 5;

    static void Describe(Engine::Type<BulletShotgun>& type) {
        type.Name("Kelvo::BulletShotgun")
            .Base<Engine::Component>()
            .Interface<IAmmo>()
            .Interface<Tarnwick::Core::IPooledObject>()
            .Field("enviromentHitParticle", &BulletShotgun::m_EnviromentHitParticle)
            .Field("shellMesh", &BulletShotgun::m_ShellMesh)
            .Field("bulletTrails", &BulletShotgun::m_BulletTrails);
    }
    void Construct(Engine::Ref<ParticlesSystem> particlesSystem,
                   Engine::Optional<Engine::Ref<PerformanceManager>> performanceManager);

    /// Fires one shell from `from` towards `to`; gives the entities it killed, in a list the next shot reuses.
    const std::vector<Engine::Ref<IGameEntity>>& Fire(const Engine::Ref<IWeapon>& weapon, Engine::Vector3 from,
                                                      Engine::Vector3 to, const Engine::Ref<ShotgunSetup>& setup);
    static float CalculateDamage(const ShotgunSetup& setup, bool isHead, float damage, bool critical);

    bool hasVisibleShell() const override;
    void hasVisibleShell(bool value) override;
    Engine::Ref<Tarnwick::Core::ObjectPool> pool() const override { return m_Pool.Lock(); }
    void SetPool(const Engine::Ref<Tarnwick::Core::ObjectPool>& pool) override { m_Pool = pool; }

    float timeToImpact() const { return m_TimeToImpact; }
    float lifetime() const { return m_Lifetime; }
    /// The straight pellet's reach in the last shot.
    float range() const { return m_Range; }
    const std::array<Engine::Quaternion, kRememberedPellets>& shellDirections() const { return m_ShelDirs; }
    /// Sums the damage of several pellets on one body, or, with the flag, deals them one by one.
    bool cumulateDamage() const;
    void cumulateDamageOverride(std::optional<bool> value) { m_CumulateOverride = value; }

private:
    void Update() override;
    void GoBack();
    void DoDamage(DamageInfo record, const Engine::Ref<DestroyableObject>& body, WeaponBase* weaponBase,
                  std::vector<Engine::Ref<IGameEntity>>& killed, int32_t hits);
    void ShowTracers();

    Engine::Ref<PooledParticle> m_EnviromentHitParticle;
    Engine::Ref<Engine::Component> m_ShellMesh;
    std::vector<Engine::Ref<BulletTrail>> m_BulletTrails;
    std::array<Engine::Quaternion, kRememberedPellets> m_ShelDirs{};
    float m_BulletSpeed = 80;
    float m_Lifetime = 0;
    float m_Range = 500;
    Engine::Ref<ParticlesSystem> m_ParticlesSystem;
    Engine::Ref<PerformanceManager> m_PerformanceManager;
    Engine::Weak<Tarnwick::Core::ObjectPool> m_Pool;
    float m_TimeToImpact = 0;
    Engine::Ref<ShotgunSetup> m_Setup;
    bool m_ShellVisible = true;
    std::optional<bool> m_CumulateOverride;
};

}  // namespace Kelvo
