#pragma once
#include "game/mission/weapons/ammo/Grenades.h"
#include "game/mission/weapons/ammo/TargetedGrenade.h"

namespace Kelvo {

class KelvoGameManager;

/// What the two stun grenades share: their blast hurts what stands near and stuns the player when he is within
/// its reach; they go off where they are when shot down, in the hand or in the air, and once gone off their body
/// dies with them.
class StunBlast {
public:
    /// Takes the throw's stun and reach; the body comes back whole, with the setup's `health` as its most when
    /// `withHealth`.
    void Take(GrenadeBase& grenade, const GrenadeBaseSetup& setup, float stun, bool withHealth);
    /// Stuns the player when he is within the blast's reach of the grenade.
    void StunPlayerInReach(const GrenadeBase& grenade) const;
    /// Kills the body when it still lives, crediting nobody.
    static void KillBody(const GrenadeBase& grenade);

    Engine::Ref<KelvoGameManager> gameManager;
    float stunDuration = 0;
    float explosionRadius = 0;
};

/// A grenade an enemy holds up and lobs at the player on an arc.
class StunGrenade : public Grenade {
public:
    static void Describe(Engine::Type<StunGrenade>& type);
    void Construct(Engine::Optional<Engine::Ref<KelvoGameManager>> gameManager);
    const std::vector<Engine::Ref<IGameEntity>>& Fire(Engine::Ref<IWeapon> weapon, Engine::Vector3 from,
                                                      Engine::Vector3 to, Engine::Ref<GrenadeBaseSetup> setup) override;
    float stunDuration() const { return m_Stun.stunDuration; }

protected:
    void Setup(const GrenadeBaseSetup& setup) override;
    void Explode() override;
    void OnBodyDead() override { Explode(); }

private:
    StunBlast m_Stun;
};

/// The boss's aimed stun grenade: it reaches its target after the setup's time, whatever the distance.
class StunTargetedGrenade : public TargetedGrenade {
public:
    static void Describe(Engine::Type<StunTargetedGrenade>& type);
    void Construct(Engine::Optional<Engine::Ref<KelvoGameManager>> gameManager);
    float stunDuration() const { return m_Stun.stunDuration; }

protected:
    void Setup(const GrenadeBaseSetup& setup) override;
    void Explode() override;
    void OnBodyDead() override { Explode(); }

private:
    StunBlast m_Stun;
};

}  // namespace Kelvo
