#pragma once
#include "game/mission/weapons/ammo/Grenades.h"
#include "game/mission/weapons/ammo/TargetedGrenade.h"

namespace Kelvo {

/// What the two stun grenades share: their blast stuns and hurts whatever stands within its reach; they go off
/// where they are when shot down, in the hand or in the air, and once gone off their body dies with them.
class StunBlast {
public:
    /// Hands the throw's stun and damage to the grenade's stun blast; the body comes back whole, with the
    /// setup's `health` as its most when `withHealth`.
    static void Take(GrenadeBase& grenade, const GrenadeBaseSetup& setup, float stunDuration, bool withHealth);
    /// Goes off once in the grenade's life, its smoke line ending first when `endTrail`, and then kills the
    /// body when it still lives, crediting nobody: that death does not set it off again.
    static void GoOff(GrenadeBase& grenade, bool endTrail);
};

/// A grenade an enemy holds up and lobs at the player on an arc.
class StunGrenade : public Grenade {
public:
    static void Describe(Engine::Type<StunGrenade>& type);
    const std::vector<Engine::Ref<IGameEntity>>& Fire(Engine::Ref<IWeapon> weapon, Engine::Vector3 from,
                                                      Engine::Vector3 to, Engine::Ref<GrenadeBaseSetup> setup) override;

protected:
    void Setup(const GrenadeBaseSetup& setup) override;
    void Explode() override;
    void OnBodyDead() override { Explode(); }
};

/// The boss's aimed stun grenade: it reaches its target after the setup's time, whatever the distance.
class StunTargetedGrenade : public TargetedGrenade {
public:
    static void Describe(Engine::Type<StunTargetedGrenade>& type);

protected:
    void Setup(const GrenadeBaseSetup& setup) override;
    void Explode() override;
    void OnBodyDead() override { Explode(); }
};

}  // namespace Kelvo
