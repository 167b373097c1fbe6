#include "game/mission/enemies/spawning/ArenaSpawnSettings.h"

namespace Kelvo {

KELVO_REGISTER(ArenaSpawnSettings);

}  // namespace Kelvo
