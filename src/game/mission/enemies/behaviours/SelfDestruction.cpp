/*
 * Prepares, triggers and carries out an enemy's blast in three separate steps. The explosion
 * component that the first step returns is what the caller passes to the last, while the middle
 * one only deals lethal damage and starts no blast itself.
 */
#include "game/mission/enemies/behaviours/SelfDestruction.h"

#include <limits>

#include "engine/scene/GameObject.h"
#include "game/mission/effects/ParticlesSystem.h"
#include "game/mission/enemies/DamageInfo.h"
#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/enemies/Zombie.h"
#include "game/mission/runtime/MissionInjection.h"
#include "game/mission/weapons/explosions/DamageExplosion.h"

namespace Kelvo {

Engine::Ref<DamageExplosion> SelfDestruction::EnsureExplosive(Zombie& zombie, float radius) {
    auto explosive = zombie.GetComponent<DamageExplosion>();
    if (!explosive) {
        explosive = zombie.gameObject().AddComponent<DamageExplosion>();
        // A component made at run time has its mission services injected here; one found on the
        // object is used as it is.
        InjectFromMission(*explosive, zombie.map());
    }
    // Set on both paths, so a reused component takes the new radius too.
    explosive->explosionRadius = radius;
    return explosive;
}

void SelfDestruction::Detonate(Zombie& zombie) {
    auto health = zombie.destroyableObject();
    if (!health) return;
    DamageInfo hit;
    hit.damageAmount = std::numeric_limits<float>::max();
    hit.type = DamageInfo::Explosive;
    hit.damageFrom = Engine::Ref<IGameEntity>(&zombie);
    hit.hitPosition = zombie.transform().position();
    health->DoDamage(hit);
}

void SelfDestruction::Explode(Zombie& zombie, DamageExplosion& explosive, ParticlesSystem* particles, bool suicide,
                              Engine::Vector3 position) const {
    // Set ahead of the blast, so that a death the blast causes already finds the flag.
    zombie.dieParams.explode = true;
    if (particles) particles->ShowHitParticle("AlienExplosion", position);
    explosive.damage = (suicide ? primaryDamage : secondaryDamage) * zombie.damageMultiplier();
    // The two rates swap with the cause: with minor 0.1 and major 2, a suicide deals 2 to its own
    // side and 0.1 to the other, a shot-down body the reverse.
    explosive.friendlyDamageRate = suicide ? majorDamage : minorDamage;
    explosive.opponentDamageRate = suicide ? minorDamage : majorDamage;
    explosive.ExplodeAtPlace(position, Engine::Ref<IGameEntity>(&zombie), ElementType::None, DamageInfo::Explosive);
}

}  // namespace Kelvo
