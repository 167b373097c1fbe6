#include "game/mission/enemies/SpawnPoints.h"

namespace Kelvo {

KELVO_REGISTER(SpawnPoints);

}  // namespace Kelvo
