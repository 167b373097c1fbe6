#pragma once
#include "game/mission/weapons/BulletWeaponBase.h"
#include "game/mission/weapons/ammo/BulletShotgun.h"

namespace Kelvo {

class BulletShotgun;
class Hero;
class IMission;
class ParticlesSystem;
class TimeScaler;

/// A wingman's gun: the hero's real weapon values without criticals, its cadence scaled for wingmen, a shotgun
/// firing half its pellets, and the element's bullet particle on every bullet.
class WingmenWeapon : public BulletWeaponBase {
public:
    static void Describe(Engine::Type<WingmenWeapon>& type) {
        type.Name("Kelvo::WingmenWeapon").Base<BulletWeaponBase>().Field("shellPrefab", &WingmenWeapon::shellPrefab);
    }
    void Construct(Engine::Ref<ParticlesSystem> particlesSystem) { m_ParticlesSystem = std::move(particlesSystem); }

    /// Takes the template's setup as its own, with the hero's values, for a mission.
    void SetFireSetup(const Engine::Ref<IMission>& mission, const Engine::Ref<WeaponFireSetupBullet>& setup,
                      const Engine::Ref<Hero>& hero, const Engine::Ref<TimeScaler>& timeScaler,
                      float cadenceMultiplier);
    void Initialize() override;
    /// The shell a shotgun wingman's shots rent, for scenes whose pools do not hold one yet.
    Engine::Ref<BulletShotgun> shellPrefab;
    /// The cast mask of a wingman's pellets: default, obstacles and destroyable objects.
    static constexpr int32_t kShotgunMask = 0x40000101;

protected:
    void Fire() override;
    int32_t FireBullet(Engine::Vector3 shotPosition, Engine::Ref<Engine::Component>& bullet) override;
    using BulletWeaponBase::FireBullet;

private:
    Engine::Task<> HeldUpSequence();
    void ShotgunShot();

    Engine::Ref<ParticlesSystem> m_ParticlesSystem;
};

}  // namespace Kelvo
