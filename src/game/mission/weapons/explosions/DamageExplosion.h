#pragma once
#include "game/mission/weapons/explosions/Explosion.h"

namespace Kelvo {

class ExplosiveAmmoSetup;

/// A blast that hurts every destroyable object in its radius once: in full close to its centre, half further
/// out and a quarter at the edge, scaled by whether the target fights on the source's side.
class DamageExplosion : public Explosion {
public:
    static void Describe(Engine::Type<DamageExplosion>& type);

    bool DealDamage(const Engine::Ref<DestroyableObject>& object, const Engine::Collider& collider,
                    Engine::Vector3 explosionPosition, const Engine::Ref<IGameEntity>& damageFrom, int nrOfDamaged,
                    ElementType damageElement, const Engine::Ref<IWeapon>& weapon, int32_t damageType) override;
    /// Its damage reaches further than a plain blast, and so does its shake.
    void CameraShakeDistance(float distance) override;
    /// The share of `damage` a target takes: by the rate of its side against the source's (no side on either end
    /// counts as one side), and by its distance band, `relativeDistance` being its nearest point's distance over
    /// the radius.
    float DamageFactor(GameFaction sourceSide, GameFaction targetSide, float relativeDistance) const;
    /// Goes off at a place as a dropped or thrown explosive of `setup` with `blastDamage`, crediting the source.
    void ExplodeAs(const ExplosiveAmmoSetup& setup, float blastDamage, Engine::Vector3 position,
                   Engine::Ref<IGameEntity> damageFrom);

    float damage = 100;
    float friendlyDamageRate = 1;
    float opponentDamageRate = 1;
    float damageRangeFull = 0.6f;
    float damageRangeHalf = 0.8f;
};

}  // namespace Kelvo
