#include "game/mission/weapons/SimpleMissileWeapon.h"

#include "engine/core/Quaternions.h"
#include "engine/scene/GameObject.h"
#include "engine/world/physics/Collider.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/runtime/KelvoPool.h"
#include "game/mission/weapons/ammo/Missile.h"
#include "game/mission/weapons/ammo/MissileSetup.h"

namespace Kelvo {

KELVO_REGISTER(SimpleMissileWeapon);

Engine::Ref<MissileSetup> SimpleMissileWeapon::MakeMissileSetup() const {
    auto setup = Engine::New<MissileSetup>();
    setup->damage = weaponSetup->missileDamage + m_DmgBonus;
    setup->criticalChance = weaponSetup->critical;
    setup->criticalDamageCoefficient = weaponSetup->criticalDamageCoefficient;
    setup->criticalDamageBonus = weaponSetup->criticalDamageBonus;
    setup->headshotDamageMultiplier = weaponSetup->headshotDamageMultiplier;
    setup->castObjectsLayerMask = weaponSetup->castObjectsLayerMask;
    setup->speedModifier = weaponSetup->speed / MissileSetup::MISSILE_SPEED;
    setup->explosionRadius = weaponSetup->explosionRadius;
    setup->elementType = elementType();
    return setup;
}

int32_t SimpleMissileWeapon::FireBullet(Engine::Vector3 shotPosition, Engine::Ref<Engine::Component>& bullet) {
    if (!weaponSetup) return 0;
    auto missile = m_Pools ? m_Pools->Rent<Missile>() : Engine::Ref<Missile>();
    bullet = missile;
    if (!missile) return 0;
    missile->triggerFilter = [mask = m_MissileCollisionMask](const Engine::Collider& collider) {
        const int layer = collider.gameObject().layer();
        return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
    };
    const Engine::Vector3 way = m_AimPosition - shotPosition;
    if (glm::length(way) > 1e-5f)
        missile->transform().SetRotation(Engine::Quaternions::LookRotation(glm::normalize(way)));
    missile->transform().SetPosition(shotPosition);
    missile->gameObject().SetActive(true);
    const Engine::Ref<IWeapon> self(static_cast<IWeapon*>(this));
    if (isAimedMissile && aimedTarget && aimedTarget->isAlive())
        missile->FireAimed(self, shotPosition, aimedTarget, MakeMissileSetup());
    else
        missile->Fire(self, shotPosition, m_AimPosition, MakeMissileSetup());
    return 0;
}

}  // namespace Kelvo
