/*
 * Arms two kinds of grenade, one lobbed and one aimed, with the same stun blast. Each Setup runs
 * its base first and then hands the stun and damage to StunBlast::Take; an explosion and the death
 * of the body both end in StunBlast::GoOff, where the shared exploded flag lets one of them
 * through.
 */
#include "game/mission/weapons/ammo/StunGrenade.h"

#include "game/mission/enemies/DestroyableObject.h"
#include "game/mission/weapons/explosions/StunExplosion.h"

namespace Kelvo {

KELVO_REGISTER(StunGrenade);
KELVO_REGISTER(StunTargetedGrenade);

void StunGrenade::Describe(Engine::Type<StunGrenade>& type) { type.Name("Kelvo::StunGrenade").Base<Grenade>(); }

void StunTargetedGrenade::Describe(Engine::Type<StunTargetedGrenade>& type) {
    type.Name("Kelvo::StunTargetedGrenade").Base<TargetedGrenade>();
}

void StunBlast::Take(GrenadeBase& grenade, const GrenadeBaseSetup& setup, float stunDuration, bool withHealth) {
    if (auto blast = grenade.m_Explosive.As<StunExplosion>()) {
        blast->stunDuration = stunDuration;
        blast->damage = setup.damage;
    }
    auto body = grenade.destroyableObject();
    if (!body) return;
    if (withHealth) body->maxHP(setup.health);
    body->Refill(1);
}

void StunBlast::GoOff(GrenadeBase& grenade, bool endTrail) {
    if (grenade.m_IsExploded) return;
    // Set before the Suicide below, because the body's death comes back through OnBodyDead and
    // Explode and has to find the flag already up.
    grenade.m_IsExploded = true;
    if (endTrail) grenade.SetTrailEmitting(false);
    grenade.Blast();
    auto body = grenade.destroyableObject();
    if (!body || !body->isAlive()) return;
    // Immortality comes off first so that it cannot stand in the way of the kill.
    body->isImmortal(false);
    body->Suicide({});
}

const std::vector<Engine::Ref<IGameEntity>>& StunGrenade::Fire(Engine::Ref<IWeapon> weapon, Engine::Vector3 from,
                                                               Engine::Vector3 to,
                                                               Engine::Ref<GrenadeBaseSetup> setup) {
    const auto& killed = Grenade::Fire(std::move(weapon), from, to, std::move(setup));
    SetTrailEmitting(true);
    return killed;
}

void StunGrenade::Setup(const GrenadeBaseSetup& setup) {
    Grenade::Setup(setup);
    // A setup of another kind gives a null pointer and so a stun duration of 0; the damage still
    // comes from the base setup.
    auto stun = dynamic_cast<const StunGrenadeSetup*>(&setup);
    StunBlast::Take(*this, setup, stun ? stun->stunDuration : 0, true);
}

void StunTargetedGrenade::Setup(const GrenadeBaseSetup& setup) {
    TargetedGrenade::Setup(setup);
    auto stun = dynamic_cast<const StunTargetedGrenadeSetup*>(&setup);
    StunBlast::Take(*this, setup, stun ? stun->stunDuration : 0, false);
}

void StunGrenade::Explode() { StunBlast::GoOff(*this, true); }

void StunTargetedGrenade::Explode() { StunBlast::GoOff(*this, false); }

}  // namespace Kelvo
