#pragma once
#include "game/mission/weapons/explosions/Explosion.h"

namespace Kelvo {

/// A blast that stuns what can be stunned in its radius and deals each object the same flat damage, whatever
/// its distance or side; a negative damage only stuns.
class StunExplosion : public Explosion {
public:
    static void Describe(Engine::Type<StunExplosion>& type);
    bool DealDamage(const Engine::Ref<DestroyableObject>& object, const Engine::Collider& collider,
                    Engine::Vector3 explosionPosition, const Engine::Ref<IGameEntity>& damageFrom, int nrOfDamaged,
                    ElementType damageElement, const Engine::Ref<IWeapon>& weapon, int32_t damageType) override;

    float stunDuration = 3;
    float damage = 0;
};

}  // namespace Kelvo
