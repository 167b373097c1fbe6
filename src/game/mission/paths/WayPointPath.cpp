#include "game/mission/paths/WayPointPath.h"

namespace Kelvo {

KELVO_REGISTER(WayPointPath);

}  // namespace Kelvo
