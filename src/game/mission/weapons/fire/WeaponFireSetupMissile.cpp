/*
 * Clones a missile weapon's setup and builds the ammunition setup of one missile, whose rounded
 * damage comes from missileDamage by way of shotDamage and GetBulletDamage.
 */
#include "game/mission/weapons/fire/WeaponFireSetupMissile.h"

#include "game/mission/weapons/ammo/MissileSetup.h"

namespace Kelvo {

KELVO_REGISTER(WeaponFireSetupMissile);

Engine::Ref<WeaponFireSetup> WeaponFireSetupMissile::Clone() const {
    auto copy = Engine::New<WeaponFireSetupMissile>();
    // Copies the shared tuning only; a field added to this class needs its own line below, or
    // clones keep its default.
    copy->CopyTuningFrom(*this);
    copy->missileDamage = missileDamage;
    copy->speed = speed;
    copy->cameraShakeStrength = cameraShakeStrength;
    copy->cameraShakeDuration = cameraShakeDuration;
    copy->size = size;
    copy->explosionRadius = explosionRadius;
    return copy;
}

Engine::Ref<MissileSetup> WeaponFireSetupMissile::Setup(float bonus) const {
    auto setup = Engine::New<MissileSetup>();
    setup->damage = GetBulletDamage(bonus);
    setup->criticalChance = critical;
    // The missile takes a ratio, not metres a second: a speed equal to MISSILE_SPEED gives 1,
    // twice that gives 2.
    setup->speedModifier = speed / MissileSetup::MISSILE_SPEED;
    setup->headshotDamageMultiplier = headshotDamageMultiplier;
    setup->castObjectsLayerMask = castObjectsLayerMask;
    setup->cameraShakeStrength = cameraShakeStrength;
    setup->cameraShakeDuration = cameraShakeDuration;
    setup->scale = size;
    setup->explosionRadius = explosionRadius;
    return setup;
}

}  // namespace Kelvo
