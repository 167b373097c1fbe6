#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Kelvo {

class DamageExplosion;
class ParticlesSystem;
class Zombie;

/// The two blasts of an enemy that blows itself up: its own, and the one its shot-down body sets off where it
/// strikes. The rates are what each blast deals to the enemy's own side and to the other: the enemy's own blast
/// spares the other side (`minorDamage`) and hits its own hard, the shot-down body's the other way round.
struct SelfDestruction {
    float primaryDamage = 0;
    float secondaryDamage = 0;
    float minorDamage = 0;
    float majorDamage = 0;

    /// The enemy's blast: on the enemy's object, added when missing, with the radius.
    static Engine::Ref<DamageExplosion> EnsureExplosive(Zombie& zombie, float radius);
    /// The enemy blows itself up: its own health takes the largest hit there is, from itself.
    static void Detonate(Zombie& zombie);
    /// The blast at the place, with the alien burst: its death throws every piece off.
    void Explode(Zombie& zombie, DamageExplosion& explosive, ParticlesSystem* particles, bool suicide,
                 Engine::Vector3 position) const;
};

}  // namespace Kelvo
