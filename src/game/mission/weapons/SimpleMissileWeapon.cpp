/*
 * Turns a shot into a missile rented from the pool, turned towards its goal and launched.
 * FireBullet has PrepareFire fetch the missile and fill its setup with the weapon's values and the
 * current damage bonus, then picks between flight after a live target and a spread shot at the aim
 * point. Without a fire setup or a missile it launches nothing.
 */
#include "game/mission/weapons/SimpleMissileWeapon.h"

#include "engine/core/Quaternions.h"
#include "engine/scene/GameObject.h"
#include "engine/world/physics/Collider.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/weapons/BulletWeaponBase.h"
#include "game/mission/weapons/ammo/Missile.h"
#include "game/mission/weapons/ammo/MissileSetup.h"
#include "game/mission/weapons/fire/ShotValues.h"

namespace Kelvo {

KELVO_REGISTER(SimpleMissileWeapon);

void SimpleMissileWeapon::PrepareFire(Engine::Ref<Missile>& ammo, Engine::Ref<MissileSetup>& setup) {
    ammo = m_Pools ? m_Pools->Rent<Missile>() : Engine::Ref<Missile>();
    if (ammo) ammo->hasVisibleShell(shootsVisibleShells);
    setup = weaponSetup->Setup(m_DmgBonus);
    TakeWeaponValues(*setup, *weaponSetup, elementType());
}

int32_t SimpleMissileWeapon::FireBullet(Engine::Vector3 shotPosition, Engine::Ref<Engine::Component>& bullet) {
    if (!weaponSetup) return 0;
    Engine::Ref<Missile> missile;
    Engine::Ref<MissileSetup> setup;
    PrepareFire(missile, setup);
    bullet = missile;
    if (!missile) return 0;
    // The mask is copied into the filter, so testing a collider does not read the weapon. With
    // 0x40000101, layers 0, 8 and 30 pass; the range check comes first because a shift by a
    // negative count or by 32 and more is undefined.
    missile->triggerFilter = [mask = m_MissileCollisionMask](const Engine::Collider& collider) {
        const int layer = collider.gameObject().layer();
        return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
    };
    // A target that has died counts as none, and the missile then goes to the aim point with
    // spread.
    const bool aimed = isAimedMissile && aimedTarget && aimedTarget->isAlive();
    const Engine::Vector3 to =
        aimed ? m_AimPosition
              : shotPosition + BulletWeaponBase::Spread(m_AimPosition - shotPosition, weaponSetup->accuracy,
                                                        weaponSetup->accuracyAngle);
    const Engine::Vector3 way = to - shotPosition;
    // A goal on top of the muzzle gives no direction to normalize, so the missile keeps the
    // rotation it had.
    if (glm::length(way) > 1e-5f)
        missile->transform().SetRotation(Engine::Quaternions::LookRotation(glm::normalize(way)));
    missile->transform().SetPosition(shotPosition);
    missile->gameObject().SetActive(true);
    const Engine::Ref<IWeapon> self(static_cast<IWeapon*>(this));
    if (aimed)
        missile->FireAimed(self, shotPosition, aimedTarget, setup);
    else
        missile->Fire(self, shotPosition, to, setup);
    return 0;
}

}  // namespace Kelvo
