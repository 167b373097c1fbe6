/*
 * Deals with one object caught in a blast: the stun goes first, to the object's owner if that is
 * stunnable, then a flat hit goes through the object's own DoDamage, whose result is returned.
 */
#include "game/mission/weapons/explosions/StunExplosion.h"

#include "engine/world/physics/Collider.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/enemies/EntityRoles.h"
#include "game/mission/weapons/IWeapon.h"

namespace Kelvo {

KELVO_REGISTER(StunExplosion);

void StunExplosion::Describe(Engine::Type<StunExplosion>& type) {
    type.Name("Kelvo::StunExplosion")
        .Base<Explosion>()
        .Field("stunDuration", &StunExplosion::stunDuration)
        .Field("damage", &StunExplosion::damage);
}

bool StunExplosion::DealDamage(const Engine::Ref<DestroyableObject>& object, const Engine::Collider& collider,
                               Engine::Vector3 explosionPosition, const Engine::Ref<IGameEntity>& damageFrom,
                               int nrOfDamaged, ElementType damageElement, const Engine::Ref<IWeapon>& weapon,
                               int32_t damageType) {
    if (auto stunnable = object->owner().As<IStunnable>()) stunnable->ApplyStun(stunDuration);
    // Comes after the stun, so a blast that only stuns still takes effect though it returns false.
    // A damage of 0 passes on and sends a hit of 0.
    if (damage < 0) return false;
    DamageInfo hit =
        HitRecord(*object, collider, explosionPosition, damageFrom, nrOfDamaged, damageElement, damageType);
    hit.damageAmount = damage;
    // Credits the first part, whichever collider was touched; an object without parts keeps what
    // HitRecord filled in.
    if (!object->destroyableParts().empty()) hit.part = object->destroyableParts().front();
    hit.weapon = weapon;
    return object->DoDamage(hit);
}

}  // namespace Kelvo
