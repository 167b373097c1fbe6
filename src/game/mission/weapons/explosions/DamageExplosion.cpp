/*
 * Adds the damage rule to the general blast. The base class gathers the targets and calls
 * `DealDamage` for each, which turns side and distance into an amount, completes the base's hit
 * record and hands it to the object. `ExplodeAs` first copies an ammo setup into the fields and
 * then sets off the same path.
 */
#include "game/mission/weapons/explosions/DamageExplosion.h"

#include "engine/world/physics/Collider.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/DestroyablePart.h"
#include "game/mission/weapons/ammo/ThrownSetups.h"

namespace Kelvo {

KELVO_REGISTER(DamageExplosion);

void DamageExplosion::Describe(Engine::Type<DamageExplosion>& type) {
    type.Name("Kelvo::DamageExplosion")
        .Base<Explosion>()
        .Field("damage", &DamageExplosion::damage)
        .Field("friendlyDamageRate", &DamageExplosion::friendlyDamageRate)
        .Field("opponentDamageRate", &DamageExplosion::opponentDamageRate)
        .Field("damageRangeFull", &DamageExplosion::damageRangeFull)
        .Field("damageRangeHalf", &DamageExplosion::damageRangeHalf);
}

float DamageExplosion::DamageFactor(GameFaction sourceSide, GameFaction targetSide, float relativeDistance) const {
    const float rate = sourceSide == targetSide ? friendlyDamageRate : opponentDamageRate;
    // Both limits are inclusive, and the half range must exceed the full range for the middle band
    // to exist. With the defaults, a radius of 5 and damage 100 at rate 1, a target at 2.5 takes
    // 100, at 3.5 takes 50 and at 4.5 takes 25.
    const float band = relativeDistance <= damageRangeFull ? 1.0f : relativeDistance <= damageRangeHalf ? 0.5f : 0.25f;
    return rate * band;
}

void DamageExplosion::ExplodeAs(const ExplosiveAmmoSetup& setup, float blastDamage, Engine::Vector3 position,
                                Engine::Ref<IGameEntity> damageFrom) {
    // These fields must be set before the blast, which reads them while it runs. They keep their
    // values afterwards, so a later plain `Explode` uses them too.
    damage = blastDamage;
    explosionRadius = setup.explosionRadius;
    shakeCoeficient = setup.cameraShakeStrength;
    shakeDuration = setup.cameraShakeDuration;
    ExplodeAtPlace(position, std::move(damageFrom), setup.elementType, DamageInfo::Explosive);
}

// A reach of 100 gives full shake up to 10 metres, against about 7 for the base's 50; at 20 metres
// a quarter is left.
void DamageExplosion::CameraShakeDistance(float distance) { CameraShake(ShakeCoefficient(distance, 100)); }

bool DamageExplosion::DealDamage(const Engine::Ref<DestroyableObject>& object, const Engine::Collider& collider,
                                 Engine::Vector3 explosionPosition, const Engine::Ref<IGameEntity>& damageFrom,
                                 int nrOfDamaged, ElementType damageElement, const Engine::Ref<IWeapon>& /*weapon*/,
                                 int32_t damageType) {
    const auto& owner = object->owner();
    const GameFaction sourceSide = damageFrom ? damageFrom->gameFaction() : GameFaction::None;
    const Engine::Vector3 nearest = collider.ClosestPoint(explosionPosition);
    // Measured to the collider's nearest point, so a large object is judged by its closest side,
    // not its centre. A radius of 0 counts as distance 0, which gives full damage and avoids the
    // division.
    const float relative = explosionRadius > 0 ? glm::distance(nearest, explosionPosition) / explosionRadius : 0;
    const float amount = damage * DamageFactor(sourceSide, owner ? owner->gameFaction() : GameFaction::None, relative);
    // A blast that spares a side leaves it untouched, not struck for nothing.
    if (amount <= 0) return false;
    auto part = collider.GetComponent<DestroyablePart>();
    // A collider that is no part itself is credited to the object's first part; `part` stays empty
    // if the object has none.
    if (!part && !object->destroyableParts().empty()) part = object->destroyableParts().front();
    DamageInfo hit =
        HitRecord(*object, collider, explosionPosition, damageFrom, nrOfDamaged, damageElement, damageType);
    hit.damageAmount = amount;
    hit.part = part;
    // No weapon: modifiers that look at the weapon treat a blast as damage of its own.
    return object->DoDamage(hit);
}

}  // namespace Kelvo
