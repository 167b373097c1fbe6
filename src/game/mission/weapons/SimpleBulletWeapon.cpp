/*
 * Adds the visible side of a shot: a flash at the muzzle and an element particle on the bullet.
 * Fire shows the flash and then calls FireShot, while FireBullet lets the base class fire first
 * and dresses the bullet it hands back. The flash is made on first use and kept for later shots.
 */
#include "game/mission/weapons/SimpleBulletWeapon.h"

#include "engine/core/Log.h"
#include "engine/core/Quaternions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/weapons/effects/MuzzleFlash.h"

namespace Kelvo {

KELVO_REGISTER(SimpleBulletWeapon);

void SimpleBulletWeapon::Describe(Engine::Type<SimpleBulletWeapon>& type) {
    type.Name("Kelvo::SimpleBulletWeapon")
        .Base<BulletWeaponBase>()
        .Field("muzzleFlashSpawnPoint", &SimpleBulletWeapon::m_MuzzleFlashSpawnPoint)
        .Field("showElementBulletParticle", &SimpleBulletWeapon::m_ShowElementBulletParticle)
        .Field("muzzleFlashPrefab", &SimpleBulletWeapon::muzzleFlashPrefab)
        .Field("muzzleFlashScale", &SimpleBulletWeapon::muzzleFlashScale);
}

// The enum's own name is part of the key, so renaming an element also changes the particle looked
// for. An element named X gives "X Bullet Sniper" for a sniper rifle and "X Bullet" for the rest.
std::string SimpleBulletWeapon::ElementBulletName(ElementType element, WeaponType weaponType) {
    const std::string name = Engine::TypeOf<ElementType>().EnumName(static_cast<int64_t>(element));
    return weaponType == WeaponType::SniperRifle ? name + " Bullet Sniper" : name + " Bullet";
}

Engine::Ref<MuzzleFlash> SimpleBulletWeapon::muzzleFlash() {
    // Set even when there is no flash prefab, so the weapon's own transform becomes the projectile
    // point.
    if (!m_ProjectileSpawnPoint) m_ProjectileSpawnPoint = Engine::Ref<Engine::Transform>(&transform());
    if (!m_MuzzleFlash && muzzleFlashPrefab) {
        // The flash becomes a sibling of the weapon, not a child, so it does not follow the
        // weapon's own movement.
        Engine::Transform* parent = transform().parent();
        auto made = Engine::Instantiate(muzzleFlashPrefab->gameObject(), parent);
        made->transform().SetPositionAndRotation(m_ProjectileSpawnPoint->position(),
                                                 m_ProjectileSpawnPoint->rotation());
        made->SetName(gameObject().name() + "MuzzleFlash");
        made->transform().SetLocalScale(muzzleFlashScale);
        made->SetLayer(gameObject().layer());
        m_MuzzleFlash = made->GetComponent<MuzzleFlash>();
    }
    return m_MuzzleFlash;
}

void SimpleBulletWeapon::ShowMuzzleFlash() {
    auto flash = muzzleFlash();
    if (!flash) return;
    // Moves the flash back to the muzzle before each show; with no muzzle point it keeps the pose
    // it was made with.
    if (m_MuzzleFlashSpawnPoint && m_ProjectileSpawnPoint) {
        flash->transform().SetPositionAndRotation(m_MuzzleFlashSpawnPoint->position(),
                                                  m_MuzzleFlashSpawnPoint->rotation());
        flash->transform().SetLocalScale(muzzleFlashScale);
    }
    flash->Shoot();
}

void SimpleBulletWeapon::Fire() {
    ShowMuzzleFlash();
    FireShot();
}

int32_t SimpleBulletWeapon::FireBullet(Engine::Vector3 shotPosition, Engine::Ref<Engine::Component>& bullet) {
    const int32_t killed = BulletWeaponBase::FireBullet(shotPosition, bullet);
    // The bullet is null when none could be rented, and there is then nothing to dress.
    if (m_ShowElementBulletParticle && bullet && m_ParticlesSystem) {
        const std::string name =
            ElementBulletName(elementType(), weaponSetup ? weaponSetup->weaponType : WeaponType::None);
        auto particle = m_ParticlesSystem->ShowParticle(name, bullet->transform(), Engine::Quaternions::identity);
        if (particle) {
            particle->ScaleFromToByDistance({0, 0, 0}, {1, 1, 1}, 1);
        } else {
            // A missing particle costs only the look: the shot has been fired and its kills are
            // still returned.
            Engine::Log::Error("{} Bullet not found in the Pool!",
                               Engine::TypeOf<ElementType>().EnumName(static_cast<int64_t>(elementType())));
        }
    }
    return killed;
}

}  // namespace Kelvo
