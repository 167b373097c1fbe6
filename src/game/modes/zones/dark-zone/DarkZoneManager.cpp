#include "game/modes/zones/dark-zone/DarkZoneManager.h"

namespace Kelvo {

KELVO_REGISTER(DarkZoneManager);

}  // namespace Kelvo
