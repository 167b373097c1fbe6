#include "game/mission/weapons/fire/WeaponFireSetupMissile.h"

namespace Kelvo {

KELVO_REGISTER(WeaponFireSetupMissile);

}  // namespace Kelvo
