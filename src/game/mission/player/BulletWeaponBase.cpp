#include "game/mission/player/BulletWeaponBase.h"

#include "engine/scene/GameObject.h"
#include "game/mission/enemies/DestroyableObject.h"

namespace Kelvo {

KELVO_REGISTER(WeaponFireSetup);
KELVO_REGISTER(BulletWeaponBase);

void BulletWeaponBase::FireAt(const Engine::Ref<DestroyableObject>& target) {
    Fired.Raise(this, transform().position());
    target->DoDamage({m_FireSetup->damage(), Engine::Weak<Engine::Object>(this)});
}

}  // namespace Kelvo
