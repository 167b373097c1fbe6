/*
 * Clones a plain bullet weapon's setup by copying its tuning and bullet values into a new object.
 */
#include "game/mission/weapons/fire/WeaponFireSetupBullet.h"

namespace Kelvo {

KELVO_REGISTER(WeaponFireSetupBullet);

Engine::Ref<WeaponFireSetup> WeaponFireSetupBullet::Clone() const {
    auto copy = Engine::New<WeaponFireSetupBullet>();
    copy->CopyBulletValuesFrom(*this);
    return copy;
}

}  // namespace Kelvo
