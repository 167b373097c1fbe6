/*
 * Deals a shot's damage straight to the target, with no bullet in flight: listeners of Fired hear
 * first, then the hit naming the shooter lands.
 */
#include "game/mission/player/BulletWeaponBase.h"

#include "engine/scene/GameObject.h"
#include "game/mission/enemies/DestroyableObject.h"

namespace Kelvo {

KELVO_REGISTER(WeaponFireSetup);
KELVO_REGISTER(BulletWeaponBase);

void BulletWeaponBase::FireAt(const Engine::Ref<DestroyableObject>& target) {
    Fired.Raise(this, transform().position());
    DamageInfo hit;
    hit.damageAmount = m_FireSetup->damage();
    hit.damageFrom = GetComponentInParent<IGameEntity>();
    target->DoDamage(hit);
}

}  // namespace Kelvo
