/*
 * Carries one shot from the weapon to a bullet and its kills back to the caller. FireBullet drives
 * it: PrepareFire rents the bullet and builds its setup, Spread bends the line to the aim point,
 * and the kills the bullet reports are counted and raised as an event. Initialize comes before the
 * first shot, as it stocks the pools with this weapon's prefab.
 */
#include "game/mission/weapons/BulletWeaponBase.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/core/Quaternions.h"
#include "engine/core/Random.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/weapons/fire/ShotValues.h"

namespace Kelvo {

KELVO_REGISTER(BulletWeaponBase);

// Null clears the setup, and FireBullet then returns 0; a setup of another kind throws before the
// old one is touched.
void BulletWeaponBase::fireSetup(Engine::Ref<WeaponFireSetup> setup) {
    if (!setup) {
        weaponSetup = nullptr;
        return;
    }
    auto typed = setup.As<WeaponFireSetupBullet>();
    if (!typed) throw std::bad_cast();
    weaponSetup = std::move(typed);
}

void BulletWeaponBase::Initialize() {
    WeaponBase::Initialize();
    if (m_Pools && bulletPrefab && !m_Pools->PoolContainsObject(*bulletPrefab))
        m_Pools->AddPrefabToPool(bulletPrefab, "");
}

float BulletWeaponBase::NormalDraw(float sigma) {
    auto& random = Engine::Random::Shared();
    float u1 = random.value();
    while (u1 <= 0) u1 = random.value();
    const float u2 = random.value();
    return sigma * std::sqrt(-2 * std::log(u1)) * std::sin(2 * std::numbers::pi_v<float> * u2);
}

Engine::Vector3 BulletWeaponBase::Spread(Engine::Vector3 aim, float accuracy, float angle) {
    // Accuracy 0.9 with an angle of 5 gives a deviation of 0.1 * 5 = 0.5 degrees; accuracy 1 or
    // more leaves the aim unturned.
    const float sigma = std::clamp(1 - accuracy, 0.0f, 1.0f);
    const float g1 = NormalDraw(sigma);
    const float g2 = NormalDraw(sigma);
    const Engine::Vector3 turned = Engine::Quaternions::AngleAxis(g1 * angle, {1, 0, 0}) * aim;
    return Engine::Quaternions::AngleAxis(g2 * angle, {0, 1, 0}) * turned;
}

// Needs a weaponSetup, which FireBullet checks before it calls.
void BulletWeaponBase::PrepareFire(Engine::Ref<Bullet>& ammo, Engine::Ref<BulletSetup>& setup) {
    ammo = m_Pools ? m_Pools->Rent<Bullet>() : Engine::Ref<Bullet>();
    if (ammo) ammo->hasVisibleShell(shootsVisibleShells);
    setup = weaponSetup->Setup(m_DmgBonus);
    TakeWeaponValues(*setup, *weaponSetup, elementType());
}

int32_t BulletWeaponBase::FireBullet(Engine::Vector3 shotPosition, Engine::Ref<Engine::Component>& bullet) {
    if (!weaponSetup) return 0;
    Engine::Ref<Bullet> ammo;
    Engine::Ref<BulletSetup> setup;
    PrepareFire(ammo, setup);
    // Handed out before the check, so the caller gets null when no bullet was rented.
    bullet = ammo;
    if (!ammo) return 0;
    const Engine::Vector3 direction =
        Spread(m_AimPosition - shotPosition, weaponSetup->accuracy, weaponSetup->accuracyAngle);
    const auto& killed = ammo->Fire(Engine::Ref<IWeapon>(this), shotPosition, shotPosition + direction, setup);
    const auto count = static_cast<int32_t>(killed.size());
    if (!killed.empty()) KilledByBullet.Raise(ammo.get(), killed);
    return count;
}

}  // namespace Kelvo
