/*
 * Registers mission runtime types with the engine; holds no other logic.
 */
#include "game/mission/runtime/Map.h"
#include "game/mission/runtime/PauseManager.h"

namespace Kelvo {

KELVO_REGISTER(MissionSetting);
KELVO_REGISTER(Map);
KELVO_REGISTER(PauseManager);

}  // namespace Kelvo
