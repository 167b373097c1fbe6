/*
 * Fires a wingman's gun in one of three ways: a held burst, a shotgun shell or a single bullet.
 * SetFireSetup prepares the weapon for a mission, and Fire then chooses by the setup, with the
 * held burst tested before the shotgun. Bullets go through FireShot and the FireBullet here, which
 * adds the element's particle, while ShotgunShot rents its own shell and calls AfterShot itself.
 */
#include "game/mission/weapons/WingmenWeapon.h"

#include <cmath>

#include "engine/core/Quaternions.h"
#include "engine/tasks/Wait.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/effects/PooledParticle.h"
#include "game/mission/player/TimeScaler.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/weapons/SimpleBulletWeapon.h"
#include "game/mission/weapons/WeaponShotgun.h"
#include "game/mission/weapons/ammo/BulletShotgun.h"
#include "game/mission/weapons/ammo/ShotgunSetup.h"
#include "game/mission/weapons/fire/WeaponFireSetupBullet.h"

namespace Kelvo {

KELVO_REGISTER(WingmenWeapon);

void WingmenWeapon::Initialize() {
    BulletWeaponBase::Initialize();
    // A gun without a spawn point of its own shoots from its own transform.
    if (!m_ProjectileSpawnPoint) m_ProjectileSpawnPoint = Engine::Ref<Engine::Transform>(&transform());
}

void WingmenWeapon::SetFireSetup(const Engine::Ref<IMission>& mission, const Engine::Ref<WeaponFireSetupBullet>& setup,
                                 const Engine::Ref<Hero>& hero, const Engine::Ref<TimeScaler>& timeScaler,
                                 float cadenceMultiplier) {
    fireSetup(setup);
    // WeaponBase::Initialize replaces the given setup with a clone. The hero's values and the
    // cadence are written after it, so that they do not land in the setup that was passed in.
    Initialize();
    if (!weaponSetup) return;
    weaponSetup->LoadWeaponSetup(mission, hero);
    // Wingmen never hit critically.
    weaponSetup->critical = 0;
    weaponSetup->cadence *= cadenceMultiplier;
    // WeaponBase::Initialize made this call before the hero's values were loaded, so it is
    // repeated now that they and the scaled cadence are in place.
    weaponSetup->InitWeapon(timeScaler);
}

void WingmenWeapon::Fire() {
    if (!weaponSetup) return;
    if (weaponSetup->fireHoldUp()) {
        // The flag keeps a second burst from starting beside the running one, which would double
        // the rate of fire.
        if (!m_SpecialFireRunning) StartRoutine(HeldUpSequence());
    } else if (weaponSetup->weaponType == WeaponType::Shotgun) {
        ShotgunShot();
    } else {
        FireShot();
    }
}

Engine::Task<> WingmenWeapon::HeldUpSequence() {
    m_SpecialFireRunning = true;
    while (true) {
        FireShot();
        if (!weaponSetup || !weaponSetup->isDuringFireAction()) break;
        co_await Engine::Wait::Seconds(weaponSetup->holdUpDelay());
        // Everything is checked again after the wait, because the weapon may have been disabled,
        // lost its setup or stopped firing meanwhile. Both exits lead to the line that clears the
        // flag; if it stayed set, no later burst could start.
        if (!enabled() || !weaponSetup || !weaponSetup->isDuringFireAction()) break;
    }
    m_SpecialFireRunning = false;
}

void WingmenWeapon::ShotgunShot() {
    auto shell = m_Pools ? m_Pools->Rent<BulletShotgun>(WeaponShotgun::kPoolName) : Engine::Ref<BulletShotgun>();
    int32_t killed = 0;
    int32_t pellets = 0;
    if (shell) {
        shell->hasVisibleShell(shootsVisibleShells);
        auto bullet = weaponSetup->Setup(m_DmgBonus);
        auto setup = bullet.As<ShotgunSetup>();
        if (!setup) {
            // A plain bullet setup on a shotgun gives a shell of the default pellets with the bullet's values.
            setup = Engine::New<ShotgunSetup>();
            setup->damage = bullet->damage;
            setup->criticalChance = bullet->criticalChance;
            setup->criticalDamageCoefficient = bullet->criticalDamageCoefficient;
            setup->criticalDamageBonus = bullet->criticalDamageBonus;
            setup->headshotDamageMultiplier = bullet->headshotDamageMultiplier;
            setup->bulletSpeed = bullet->bulletSpeed;
        }
        // Half the pellets, rounded down: 7 become 3.
        setup->pellets = static_cast<int32_t>(std::floor(static_cast<float>(setup->pellets) * 0.5f));
        setup->castObjectsLayerMask = kShotgunMask;
        setup->elementType = elementType();
        pellets = setup->pellets;
        killed = static_cast<int32_t>(shell->Fire(Engine::Ref<IWeapon>(this), SpawnPosition(), m_AimPosition, setup).size());
    }
    AfterShot(killed);
    // Counts pellets where FireShot counts shots, so a shell of 3 adds 3. Without a shell it adds
    // 0, though AfterShot has still run.
    shotsFired += pellets;
}

int32_t WingmenWeapon::FireBullet(Engine::Vector3 shotPosition, Engine::Ref<Engine::Component>& bullet) {
    const int32_t killed = BulletWeaponBase::FireBullet(shotPosition, bullet);
    // The base call hands back the bullet it launched; with none there is nothing for the particle
    // to follow, and the kills are still reported.
    if (!bullet || !m_ParticlesSystem) return killed;
    const std::string name =
        SimpleBulletWeapon::ElementBulletName(elementType(), weaponSetup ? weaponSetup->weaponType : WeaponType::None);
    if (auto particle = m_ParticlesSystem->ShowHitParticle(name, bullet->transform(), Engine::Quaternions::identity,
                                                           std::nullopt))
        particle->ScaleFromToByDistance({0, 0, 0}, {1, 1, 1}, 1);
    return killed;
}

}  // namespace Kelvo
