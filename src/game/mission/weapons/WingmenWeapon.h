#pragma once
#include "game/mission/weapons/BulletWeaponBase.h"

namespace Kelvo {

class Hero;
class IMission;
class ParticlesSystem;
class TimeScaler;

/// A wingman's gun: the hero's real weapon values without criticals, its cadence scaled for wingmen, a shotgun
/// firing half its pellets, and the element's bullet particle on every bullet.
class WingmenWeapon : public BulletWeaponBase {
public:
    static void Describe(Engine::Type<WingmenWeapon>& type) {
        type.Name("Kelvo::WingmenWeapon").Base<BulletWeaponBase>();
    }
    void Construct(Engine::Ref<ParticlesSystem> particlesSystem) { m_ParticlesSystem = std::move(particlesSystem); }

    /// Takes the template's setup as its own, with the hero's values, for a mission.
    void SetFireSetup(const Engine::Ref<IMission>& mission, const Engine::Ref<WeaponFireSetupBullet>& setup,
                      const Engine::Ref<Hero>& hero, const Engine::Ref<TimeScaler>& timeScaler,
                      float cadenceMultiplier);
    void Initialize() override;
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
