#include "game/mission/enemies/ZombieType.h"

namespace Kelvo {

KELVO_REGISTER(ZombieType);

}  // namespace Kelvo
