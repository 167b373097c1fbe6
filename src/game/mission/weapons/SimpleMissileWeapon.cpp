#include "game/mission/weapons/SimpleMissileWeapon.h"

#include "game/mission/enemies/DestroyableObject.h"

namespace Kelvo {

KELVO_REGISTER(SimpleMissileWeapon);

}  // namespace Kelvo
